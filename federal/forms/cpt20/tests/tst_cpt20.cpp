#include "MoneyCompare.h"
#include "TaxData_CPT20_New.h"
#include <QtTest>
#include <memory>

namespace {

// One T4 of 20000 with 981.75 CPP deducted (16500 x 5.95%), 10000 of other
// employment earnings in row 1 and the full-year basic exemption 3500.
std::unique_ptr<TaxData_CPT20_New> election(double line16, bool keepLine17 = false, double line17 = 0.0)
{
    auto f = std::make_unique<TaxData_CPT20_New>();
    f->setEntryN(1, 20000.0, 981.75, 0.0, 0.0);
    f->employment[0].otherEarning = 10000.0;
    f->m_dBasicExemption = 3500.0;
    f->fld_F50373 = line16;
    f->fld_ws_earning_elect_overwrite = keepLine17;
    f->fld_F50399 = line17;
    f->Calculate();
    return f;
}

} // namespace

class TestCPT20 : public QObject
{
    Q_OBJECT

private slots:
    void newFormHoldsItsRecordInOrder()
    {
        TaxData_CPT20_New f;
        QCOMPARE(int(f.fields().size()), 92);
        QCOMPARE(f.fields().front()->name(), CString("fld_name"));
        QCOMPARE(f.fields()[5]->name(), CString("fld_emp_detail_1"));
        QCOMPARE(f.fields()[52]->name(), CString("fld_2nd_QPP_deduct_6"));
        QCOMPARE(f.fields()[66]->name(), CString("fld_reserve_earning_4"));
        QCOMPARE(f.fields().back()->name(), CString("fld_SignPhone"));
        QCOMPARE(f.fld_SignPhone.str(), CString("(000)-0000000"));
    }

    // Lines 1 20000, 2 10000, 4 10000, 5 30000, 7 3500, 8 26500; line 9 = 981.75 / 5.95%
    // = 16500; 14 = 26500 - 16500 = 10000; 15 = 10000; 16 elects 10000; 17 = 0.
    void electionOnOtherEarnings()
    {
        auto f = election(10000.0);
        QCOMPARE_MONEY(f->fld_1, 20000.00);
        QCOMPARE_MONEY(f->fld_4, 10000.00);
        QCOMPARE_MONEY(f->fld_5, 30000.00);
        QCOMPARE_MONEY(f->fld_line7, 3500.00);
        QCOMPARE_MONEY(f->fld_7, 26500.00);
        QCOMPARE_MONEY(f->fld_8, 16500.00);
        QCOMPARE_MONEY(f->fld_max_earning, 10000.00);
        QCOMPARE_MONEY(f->fld_LesserAmt, 10000.00);
        QCOMPARE_MONEY(f->fld_F50373, 10000.00);
        QCOMPARE_MONEY(f->fld_F50399, 0.0);
        QVERIFY(f->hadElectedIncomeToPayCPP());
        QVERIFY(!f->hadElectedF399IncomeToPayCPP());
    }

    void electedAmounts_data()
    {
        QTest::addColumn<double>("line16");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<double>("line17Typed");
        QTest::addColumn<double>("expected16");
        QTest::addColumn<double>("expected17");
        // Line 17 without the flag: line 14 less line 16.
        QTest::newRow("part of the other earnings") << 4000.0 << false << 0.0 << 4000.0 << 6000.0;
        QTest::newRow("line 16 above line 15") << 12000.0 << false << 0.0 << 10000.0 << 0.0;
        // A negative line 16 is no election: it must not raise line 17 above line 14.
        QTest::newRow("negative line 16") << -5000.0 << false << 0.0 << 0.0 << 10000.0;
        // With the flag, line 17 keeps an entry up to line 14 less line 16.
        QTest::newRow("line 17 kept") << 4000.0 << true << 3000.0 << 4000.0 << 3000.0;
        QTest::newRow("line 17 lowered") << 4000.0 << true << 9000.0 << 4000.0 << 6000.0;
        QTest::newRow("negative line 17") << 4000.0 << true << -100.0 << 4000.0 << 0.0;
    }
    void electedAmounts()
    {
        QFETCH(double, line16);
        QFETCH(bool, keep);
        QFETCH(double, line17Typed);
        QFETCH(double, expected16);
        QFETCH(double, expected17);
        auto f = election(line16, keep, line17Typed);
        QCOMPARE_MONEY(f->fld_F50373, expected16);
        QCOMPARE_MONEY(f->fld_F50399, expected17);
    }

    void earningsAreCappedAtTheYearsMaximum()
    {
        TaxData_CPT20_New f;
        f.setEntryN(1, 70000.0, 0.0, 0.0, 0.0);
        f.employment[1].otherEarning = 10000.0;
        f.Calculate();
        QCOMPARE_MONEY(f.fld_5, 73200.00);
        // No Schedule 8 or RC381: no exemption.
        QCOMPARE_MONEY(f.fld_line7, 0.0);
    }

    void rowsFollowTheSlipsButKeepTheUsersColumns()
    {
        TaxData_CPT20_New f;
        f.setEntryN(1, 20000.0, 981.75, 10.0, 0.0);
        f.employment[0].type = "A";
        f.employment[0].otherEarning = 500.0;
        f.employment[0].secondQpp = 20.0;
        f.setEntryN(7, 1.0, 1.0, 1.0, 1.0);   // there is no seventh row
        f.clearEntry();
        QCOMPARE(f.employment[0].t4Earning.value(), 0.0);
        QCOMPARE(f.employment[0].secondCpp.value(), 0.0);
        QCOMPARE(f.employment[0].type.str(), CString("A"));
        QCOMPARE(f.employment[0].otherEarning.value(), 500.0);
        QCOMPARE(f.employment[0].secondQpp.value(), 20.0);
    }

    void oldNamesReadIntoTheNewFields()
    {
        TaxData_CPT20_New f;
        f.readFromStringMap({{"fld_overwrite_earning_12", "1"}, {"fld_earning_12", "1234.5"}});
        QVERIFY(f.fld_ws_earning_elect_overwrite.isChecked());
        QCOMPARE(f.fld_F50399.value(), 1234.5);
    }
};

QTEST_MAIN(TestCPT20)
#include "tst_cpt20.moc"
