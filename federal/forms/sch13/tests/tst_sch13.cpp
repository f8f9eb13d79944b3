#include "MoneyCompare.h"
#include "Netfile.h"
#include "TaxData_Sch13.h"
#include <QtTest>

class TestSch13 : public QObject
{
    Q_OBJECT

private slots:
    void newFormHoldsItsRecordInOrder()
    {
        TaxData_Sch13 f;
        QCOMPARE(int(f.fields().size()), 14);
        QCOMPARE(f.fields().front()->name(), CString("fld_1"));
        QCOMPARE(f.fields().back()->name(), CString("fld_QCResult"));
        QCOMPARE(f.fld_5.value(), 0.0);
    }

    // Worked by hand at 1.66% (1.32% in Quebec) of the earnings up to 63200 less
    // the T4 insurable earnings.
    void premium_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("selfEmployed");
        QTest::addColumn<double>("onT4Slip");   // self-employment income that came with a T4 slip
        QTest::addColumn<double>("line2");
        QTest::addColumn<double>("insurable");  // line 6
        QTest::addColumn<double>("line8");
        QTest::addColumn<double>("premium");
        // 20000 x 1.66% = 332.00
        QTest::newRow("self-employed 20000") << int(PROV_ON) << 20000.0 << 0.0 << 0.0 << 0.0 << 20000.0 << 332.00;
        // Quebec: 20000 x 1.32% = 264.00
        QTest::newRow("Quebec") << int(PROV_QC) << 20000.0 << 0.0 << 0.0 << 0.0 << 20000.0 << 264.00;
        // 63200 - 60000 = 3200 room: 3200 x 1.66% = 53.12
        QTest::newRow("T4 earnings fill the room") << int(PROV_ON) << 20000.0 << 0.0 << 0.0 << 60000.0 << 3200.0 << 53.12;
        QTest::newRow("no room") << int(PROV_ON) << 20000.0 << 0.0 << 0.0 << 63200.0 << 0.0 << 0.0;
        // Income that came with a T4 slip is left out, never below 0.
        QTest::newRow("all on a T4 slip") << int(PROV_ON) << 5000.0 << 8000.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // A negative line 2 is no earnings: it cannot lower the premium below line 1's.
        QTest::newRow("negative line 2") << int(PROV_ON) << 20000.0 << 0.0 << -30000.0 << 0.0 << 20000.0 << 332.00;
        // At the maximum: 63200 x 1.66% = 1049.12
        QTest::newRow("maximum") << int(PROV_ON) << 90000.0 << 0.0 << 0.0 << 0.0 << 63200.0 << 1049.12;
        QTest::newRow("Quebec maximum") << int(PROV_QC) << 90000.0 << 0.0 << 0.0 << 0.0 << 63200.0 << 834.24;
    }
    void premium()
    {
        QFETCH(int, province);
        QFETCH(double, selfEmployed);
        QFETCH(double, onT4Slip);
        QFETCH(double, line2);
        QFETCH(double, insurable);
        QFETCH(double, line8);
        QFETCH(double, premium);
        TaxData_Sch13 f;
        f.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        f.m_netSelfEmploymentIncome = selfEmployed;
        f.fld_ws_53550 = onT4Slip;
        f.fld_5493 = line2;
        f.fld_5478 = insurable;
        f.Calculate();
        QCOMPARE_MONEY(f.fld_5, 63200.00);
        QCOMPARE_MONEY(f.fld_8, line8);
        QCOMPARE_MONEY(f.getResult(), premium);
        // The other province's row stays empty.
        QCOMPARE_MONEY(province == PROV_QC ? f.fld_NonQCResult.value() : f.fld_QCResult.value(), 0.0);
        QVERIFY(f.fld_4.value() >= 0.0);
    }

    void warningAndFilingFields()
    {
        TaxData_Sch13 f;
        std::list<CString> warnings;
        f.Warning(warnings);
        QCOMPARE(int(warnings.size()), 1);
        QCOMPARE(warnings.front(), CString("Schedule 13 should be used only when the tax payer participated in the "
                                           "EI program for access to EI special benefits."));
        f.fld_ws_53550 = 4000.0;
        f.fld_5493 = 1500.0;
        f.fld_5494 = 2500.0;
        NetfileGenObjParamStru block;
        f.WriteNetfile(0, block);
        QCOMPARE(block.valueOf(53550), CString("4000"));
        QCOMPARE(block.valueOf(54493), CString("1500"));
        QCOMPARE(block.valueOf(54494), CString("2500"));
    }
};

QTEST_MAIN(TestSch13)
#include "tst_sch13.moc"
