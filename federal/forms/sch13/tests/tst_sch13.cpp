#include "PageChecks.h"
#include "MoneyCompare.h"
#include "Netfile.h"
#include "TaxData_Sch13.h"
#include <QtTest>
#include <set>

using namespace PageChecks;

class TestSch13 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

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

    // Lines 2, 3 and 6 (with its "Overwrite" box) take typing; line 1 is the
    // return's net self-employment income, refilled at every calculation.
    void pageBindsEveryBoxAndTakesTheEntries()
    {
        TaxData_Sch13 f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_Sch13_tab1"});
        QCOMPARE(unbound(*pages[0], f), QStringList());
        QCOMPARE(pages[0]->findChildren<DoubleLineEdit*>().size(), 12);
        QCOMPARE(editableBoxes(pages), (std::set<QString>{"fld_5493", "fld_5494", "fld_5478"}));
        QCOMPARE(click(pages, "fld_5478_overwrite"), &f.fld_5478_overwrite);
        QVERIFY(f.fld_5478_overwrite.isChecked());
    }

    // Self-employment 20000 beside T4 box 24 30000: line 7 = 63200 - 30000 =
    // 33200, line 8 20000; line 9 20000 x 1.66% = 332.00, or in Quebec line 10
    // 20000 x 1.32% = 264.00. Line 2 of 1000 then makes line 8 21000 and line 9
    // 21000 x 1.66% = 348.60 (line 10 277.20).
    void pageShowsThePremiumAndRecalculates_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("otherBox");
        QTest::addColumn<QString>("premium");
        QTest::addColumn<QString>("afterEdit");
        QTest::addRow("Ontario") << int(PROV_ON) << "fld_NonQCResult" << "fld_QCResult" << "332.00" << "348.60";
        QTest::addRow("Quebec") << int(PROV_QC) << "fld_QCResult" << "fld_NonQCResult" << "264.00" << "277.20";
    }
    void pageShowsThePremiumAndRecalculates()
    {
        QFETCH(int, province);
        QFETCH(QString, box);
        QFETCH(QString, otherBox);
        TaxData_Sch13 f;
        f.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        f.m_netSelfEmploymentIncome = 20000.0;
        f.fld_5478 = 30000.0;
        f.Calculate();
        Pages pages = pagesOf(f);
        recalculateOnEdit(pages, [&f]() { f.Calculate(); });
        QCOMPARE(amountBox(pages, "fld_7")->text(), QStringLiteral("33,200.00"));
        QCOMPARE(amountBox(pages, "fld_8")->text(), QStringLiteral("20,000.00"));
        QTEST(amountBox(pages, box)->text(), "premium");
        QCOMPARE(amountBox(pages, otherBox)->text(), QStringLiteral("0.00"));
        QCOMPARE(typeInto(pages, "fld_5493", "1000"), &f.fld_5493);
        QCOMPARE(amountBox(pages, "fld_4")->text(), QStringLiteral("21,000.00"));
        QTEST(amountBox(pages, box)->text(), "afterEdit");
    }
};

QTEST_MAIN(TestSch13)
#include "tst_sch13.moc"
