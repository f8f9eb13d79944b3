#include "MoneyCompare.h"
#include "T2121Scenario.h"
#include <QtTest>

// The T2121 calculation worked by hand from the 2024 form and the 2024
// vehicle limits.
class TestT2121Calc : public QObject
{
    Q_OBJECT

private slots:
    void singleFisher();
    void calculatingTwiceChangesNothing();
    void newStatementCalculatesToZero();
    void share_data();
    void share();
    void businessUseOfHome_data();
    void businessUseOfHome();
    void partners();
    void grossIncomeNotBelowZero();
    void ccaAndImmediateExpensing();
    void chartB();
    void calculatedLinesDoNotKeepTypedAmounts();
};

// The scenario of T2121Scenario.h, line by line.
void TestT2121Calc::singleFisher()
{
    TaxData_T2121New f;
    fillT2121Scenario(f);
    f.Calculate01();
    const MotorVehicleCharts& v = f.m_vehicles[0];
    QCOMPARE_MONEY(v.line24, 51000.0);
    QCOMPARE_MONEY(v.line25, 14238.0);
    QCOMPARE_MONEY(v.line27, 8362.0);
    QCOMPARE_MONEY(v.leasing, 8362.0);
    QCOMPARE_MONEY(v.allowable, 8250.0);
    QCOMPARE_MONEY(f.fld_exp_9, 8250.0);                                 // 9281
    QCOMPARE(f.m_areaA[0].rate.value(), 15.0);
    QCOMPARE_MONEY(f.m_areaA[0].claim, 15000.0);
    QCOMPARE_MONEY(f.m_areaA[0].uccEnd, 85000.0);
    QCOMPARE_MONEY(f.m_areaA[1].claim, 0.0);
    QCOMPARE_MONEY(f.m_areaA[1].uccEnd, 0.0);
    QCOMPARE_MONEY(f.fld_exp_17, 15000.0);                               // 9936
    QCOMPARE_MONEY(f.fld_cca_recapture, 2000.0);
    QCOMPARE_MONEY(f.fld_9600_total, 2000.0);                            // 9600
    QCOMPARE_MONEY(f.fld_9600, 0.0);                                     // as entered
    QCOMPARE_MONEY(f.fld_inc_a, 62000.0);                                // 8299
    QCOMPARE_MONEY(f.fld_8299_1, 62000.0);
    QCOMPARE_MONEY(f.fld_exp_14_d, 3000.0);
    QCOMPARE_MONEY(f.fld_exp_14, 2500.0);                                // 8963
    QCOMPARE_MONEY(f.fld_exp_16, 21500.0);                               // 4,750 + 6,000 + 8,250 + 2,500
    QCOMPARE_MONEY(f.fld_b, 36500.0);                                    // 9368
    QCOMPARE_MONEY(f.fld_9369, 25500.0);
    QCOMPARE_MONEY(f.fld_c, 25500.0);
    QCOMPARE_MONEY(f.fld_e, 25500.0);
    QCOMPARE_MONEY(f.fld_usehome_8, 2000.0);
    QCOMPARE_MONEY(f.fld_usehome_15, 25500.0);
    QCOMPARE_MONEY(f.fld_usehome_16, 0.0);
    QCOMPARE_MONEY(f.fld_9945, 2000.0);
    QCOMPARE_MONEY(f.fld_9946, 23500.0);
    QCOMPARE_MONEY(f.fld_epop_limit, 1500000.0);
}

void TestT2121Calc::calculatingTwiceChangesNothing()
{
    TaxData_T2121New once, twice;
    fillT2121Scenario(once);
    fillT2121Scenario(twice);
    once.Calculate01();
    twice.Calculate01();
    twice.Calculate01();
    QVERIFY(!(once != twice));
}

void TestT2121Calc::newStatementCalculatesToZero()
{
    TaxData_T2121New f;
    f.Calculate01();
    for (const CFloatField* line : {&f.fld_inc_a, &f.fld_exp_9, &f.fld_exp_17, &f.fld_b, &f.fld_9369, &f.fld_9945,
                                    &f.fld_9946, &f.fld_usehome_16})
        QCOMPARE(line->value(), 0.0);
    QCOMPARE(f.fld_percentowner.value(), 100.0);
}

void TestT2121Calc::share_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("percentAfter");
    QTest::addColumn<double>("yourShare");
    QTest::addColumn<bool>("shared");
    // 9369 = 8,000 (income 10,000 less fuel 2,000); the share is 9369 x %.
    QTest::newRow("all") << 100.0 << 100.0 << 8000.0 << false;
    QTest::newRow("60 %") << 60.0 << 60.0 << 4800.0 << true;
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("150 % is all") << 150.0 << 100.0 << 8000.0 << false;
    QTest::newRow("-10 % is none") << -10.0 << 0.0 << 0.0 << true;
}

void TestT2121Calc::share()
{
    QFETCH(double, percent);
    QFETCH(double, yourShare);
    TaxData_T2121New f;
    f.fld_inc_1 = 10000.0;
    f.fld_exp_3 = 2000.0;
    f.fld_percentowner = percent;
    f.Calculate01();
    QTEST(f.fld_percentowner.value(), "percentAfter");
    QCOMPARE_MONEY(f.fld_c, yourShare);
    QCOMPARE_MONEY(f.fld_9946, yourShare);
    QTEST(f.IsShared(), "shared");
}

void TestT2121Calc::businessUseOfHome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("homeExpenses");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("byShare");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<double>("enteredClaim");
    QTest::addColumn<double>("claim");
    QTest::addColumn<double>("carried");
    QTest::addColumn<double>("net");
    // Income less expenses of 3,000 gives line 5C (fld_e) at 100 %.
    QTest::newRow("loss: nothing claimed, all carried")
        << 1000.0 << 1500.0 << 100.0 << false << false << 0.0 << 0.0 << 1500.0 << -2000.0;
    QTest::newRow("claim limited to the income")
        << 4000.0 << 1500.0 << 100.0 << false << false << 0.0 << 1000.0 << 500.0 << 0.0;
    QTest::newRow("no expenses, nothing carried")
        << 4000.0 << 0.0 << 100.0 << false << false << 0.0 << 0.0 << 0.0 << 1000.0;
    QTest::newRow("entered claim above the limit")
        << 4000.0 << 1500.0 << 100.0 << false << true << 5000.0 << 1000.0 << 500.0 << 0.0;
    QTest::newRow("entered claim below 0")
        << 4000.0 << 1500.0 << 100.0 << false << true << -50.0 << 0.0 << 500.0 << 1000.0;
    // 60 % of 9369 (5,000) = 3,000; limit 1,500; by share 60 % = 900.
    QTest::newRow("shared, claim by share")
        << 8000.0 << 1500.0 << 60.0 << true << false << 0.0 << 900.0 << 0.0 << 2100.0;
}

void TestT2121Calc::businessUseOfHome()
{
    QFETCH(double, income);
    QFETCH(double, homeExpenses);
    QFETCH(double, percent);
    QFETCH(bool, byShare);
    QFETCH(bool, entered);
    QFETCH(double, enteredClaim);
    QFETCH(double, claim);
    QFETCH(double, carried);
    QFETCH(double, net);
    TaxData_T2121New f;
    f.fld_inc_1 = income;
    f.fld_exp_13 = 3000.0;
    f.fld_percentowner = percent;
    f.fld_usehome_7 = homeExpenses;
    f.fld_ws_pcnt_homeuse = byShare ? 1 : 0;
    f.fld_ws_overwrite_homeuse = entered ? 1 : 0;
    f.fld_usehome_17 = enteredClaim;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_9945, claim);
    QCOMPARE_MONEY(f.fld_usehome_16, carried);
    QCOMPARE_MONEY(f.fld_9946, net);
}

// Partners' shares are of line 9369 (8,000), whatever the taxpayer's share;
// percentages out of 0..100 are brought within. Part 6: five 100s make 500.
void TestT2121Calc::partners()
{
    TaxData_T2121New f;
    f.fld_inc_1 = 10000.0;
    f.fld_exp_3 = 2000.0;
    f.fld_percentowner = 50.0;
    f.m_coOwners[0].percent = 25.0;
    f.m_coOwners[1].percent = -5.0;
    f.m_coOwners[2].percent = 120.0;
    for (auto& d : f.m_partnershipDeductions)
        d.amount = 100.0;
    f.fld_9974 = 40.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.m_coOwners[0].netIncome, 2000.0);
    QCOMPARE(f.m_coOwners[1].percent.value(), 0.0);
    QCOMPARE_MONEY(f.m_coOwners[1].netIncome, 0.0);
    QCOMPARE(f.m_coOwners[2].percent.value(), 100.0);
    QCOMPARE_MONEY(f.m_coOwners[2].netIncome, 8000.0);
    QCOMPARE_MONEY(f.fld_deduct_partnership_6, 500.0);
    QCOMPARE_MONEY(f.fld_9943, 500.0);
    // 4,000 share + 40 rebate - 500 = 3,540.
    QCOMPARE_MONEY(f.fld_9974_after, 4040.0);
    QCOMPARE_MONEY(f.fld_9946, 3540.0);
}

void TestT2121Calc::grossIncomeNotBelowZero()
{
    TaxData_T2121New f;
    f.fld_inc_1 = 1000.0;
    f.fld_inc_3 = -3000.0;
    f.fld_exp_3 = 500.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_inc_a, 0.0);
    QCOMPARE_MONEY(f.fld_9369, -500.0);
    QCOMPARE_MONEY(f.fld_9946, -500.0);
}

// Class 8 bought for 10,000 with 4,000 expensed at once: column 10 is 6,000,
// half-year 3,000; base 10,000 - 4,000 - 3,000 = 3,000 x 20 % = 600 + 4,000
// = 4,600; the home-use part 600 leaves 4,000 on line 9936. Areas B to E
// total their business parts; the column-9 total and the limit are set.
void TestT2121Calc::ccaAndImmediateExpensing()
{
    TaxData_T2121New f;
    CcaClassRow& r = f.m_areaA[0];
    r.classNumber = 8.0;
    r.additions = 10000.0;
    r.additionsDiep = 10000.0;
    r.immediateExpensing = 4000.0;
    f.fld_cca_usehome = 600.0;
    f.m_areaB.rows[0].amount = 10000.0;
    f.m_areaB.rows[0].personalPart = 1500.0;
    f.m_areaB.rows[3].amount = 200.0;
    f.fld_elect_105 = 0;  // "Yes": row 1 takes 40 % of the limit
    f.m_epops[0].percent = 40.0;
    f.m_epops[1].percent = 60.0;
    f.Calculate01();
    QCOMPARE_MONEY(r.additionsAfterExpensing, 6000.0);
    QCOMPARE_MONEY(r.halfYearAdjustment, 3000.0);
    QCOMPARE_MONEY(r.baseAmount, 3000.0);
    QCOMPARE_MONEY(r.claim, 4600.0);
    QCOMPARE_MONEY(r.uccEnd, 5400.0);
    QCOMPARE_MONEY(f.fld_a_cca, 4000.0);
    QCOMPARE_MONEY(f.fld_a_cca_forprint, 4000.0);
    QCOMPARE_MONEY(f.fld_exp_17, 4000.0);
    QCOMPARE_MONEY(f.fld_total_immExp, 4000.0);
    QCOMPARE_MONEY(f.m_areaB.total, 8700.0);
    QCOMPARE(f.fld_epop_pcnt_total.value(), 100.0);
    QCOMPARE_MONEY(f.fld_epop_limit, 600000.0);
    // A negative home-use part is no part at all.
    f.fld_cca_usehome = -300.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_cca_usehome, 0.0);
    QCOMPARE_MONEY(f.fld_exp_17, 4600.0);
}

// Chart B: interest of 5,000 on a 2024 loan for 300 days is held to 11.67 a
// day = 3,501.00; half the kilometres claims 1,750.50.
void TestT2121Calc::chartB()
{
    TaxData_T2121New f;
    MotorVehicleCharts& v = f.m_vehicles[1];
    v.interestPaid = 5000.0;
    v.interestDays = 300.0;
    v.businessKm = 5000.0;
    v.totalKm = 10000.0;
    f.Calculate01();
    QCOMPARE_MONEY(v.interestLimit, 3501.0);
    QCOMPARE_MONEY(v.interest, 3501.0);
    QCOMPARE_MONEY(f.fld_exp_9, 1750.5);
}

void TestT2121Calc::calculatedLinesDoNotKeepTypedAmounts()
{
    TaxData_T2121New f;
    f.fld_exp_9 = 999.0;
    f.fld_exp_17 = 999.0;
    f.fld_9943 = 999.0;
    f.fld_inc_a = 999.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_exp_9, 0.0);
    QCOMPARE_MONEY(f.fld_exp_17, 0.0);
    QCOMPARE_MONEY(f.fld_9943, 0.0);
    QCOMPARE_MONEY(f.fld_inc_a, 0.0);
}

QTEST_MAIN(TestT2121Calc)
#include "tst_t2121_calc.moc"
