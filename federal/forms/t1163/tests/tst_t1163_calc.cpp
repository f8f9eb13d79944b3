#include "T1163Scenario.h"
#include <QtTest>

// The T1163 calculation and its T1175 schedule, against amounts worked out by hand.
class TestT1163Calc : public QObject
{
    Q_OBJECT

private slots:
    void classRow_data();
    void classRow();
    void scheduleTotals();
    void oldProperties_data();
    void oldProperties();
    void soleProprietor();
    void partnershipLossTakesHomeExpenses_data();
    void partnershipLossTakesHomeExpenses();
    void share_data();
    void share();
    void entriesSettled();
    void floors();
};

void TestT1163Calc::classRow_data()
{
    QTest::addColumn<double>("classNumber");
    QTest::addColumn<double>("ucc");
    QTest::addColumn<double>("additions");
    QTest::addColumn<double>("proceeds");
    QTest::addColumn<double>("typedRate");
    QTest::addColumn<bool>("rateFlag");
    QTest::addColumn<bool>("halfYearFlag");
    QTest::addColumn<double>("typedClaim");  // < 0: the claim is not typed
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("halfYear");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("claim");
    QTest::addColumn<double>("closing");
    QTest::addColumn<double>("recapture");
    // 10,000 + 4,000 = 14,000; half of 4,000 out: 12,000 x 20 % = 2,400.
    QTest::newRow("class 8") << 8.0 << 10000.0 << 4000.0 << 0.0 << 0.0 << false << false << -1.0
                             << 20.0 << 2000.0 << 12000.0 << 2400.0 << 11600.0 << 0.0;
    QTest::newRow("class 8, no half-year") << 8.0 << 10000.0 << 4000.0 << 0.0 << 0.0 << false << true << -1.0
                                           << 20.0 << 0.0 << 14000.0 << 2800.0 << 11200.0 << 0.0;
    QTest::newRow("class 12 exempt") << 12.0 << 0.0 << 500.0 << 0.0 << 0.0 << false << false << -1.0
                                     << 100.0 << 0.0 << 500.0 << 500.0 << 0.0 << 0.0;
    QTest::newRow("class 12 half-year on") << 12.0 << 0.0 << 500.0 << 0.0 << 0.0 << false << true << -1.0
                                           << 100.0 << 250.0 << 250.0 << 250.0 << 250.0 << 0.0;
    // Class 60 is in no table: the typed rate stays, capped at 100.
    QTest::newRow("class 60 typed 30") << 60.0 << 1000.0 << 0.0 << 0.0 << 30.0 << false << false << -1.0
                                       << 30.0 << 0.0 << 1000.0 << 300.0 << 700.0 << 0.0;
    QTest::newRow("class 60 typed 150") << 60.0 << 1000.0 << 0.0 << 0.0 << 150.0 << false << false << -1.0
                                        << 100.0 << 0.0 << 1000.0 << 1000.0 << 0.0 << 0.0;
    QTest::newRow("class 8 typed 25") << 8.0 << 1000.0 << 0.0 << 0.0 << 25.0 << false << false << -1.0
                                      << 20.0 << 0.0 << 1000.0 << 200.0 << 800.0 << 0.0;
    QTest::newRow("class 8 rate kept") << 8.0 << 1000.0 << 0.0 << 0.0 << 25.0 << true << false << -1.0
                                       << 25.0 << 0.0 << 1000.0 << 250.0 << 750.0 << 0.0;
    QTest::newRow("typed claim above") << 8.0 << 10000.0 << 4000.0 << 0.0 << 0.0 << false << false << 5000.0
                                       << 20.0 << 2000.0 << 12000.0 << 2400.0 << 11600.0 << 0.0;
    QTest::newRow("typed claim below") << 8.0 << 10000.0 << 4000.0 << 0.0 << 0.0 << false << false << 1000.0
                                       << 20.0 << 2000.0 << 12000.0 << 1000.0 << 13000.0 << 0.0;
    // 1,000 - 5,000 = -4,000: recaptured, the class claims nothing.
    QTest::newRow("negative UCC") << 8.0 << 1000.0 << 0.0 << 5000.0 << 0.0 << false << false << -1.0
                                  << 20.0 << 0.0 << 0.0 << 0.0 << 0.0 << 4000.0;
    // 3,333.33 x 30 % = 999.999 is held as 1,000.00.
    QTest::newRow("claim to the cent") << 10.0 << 3333.33 << 0.0 << 0.0 << 0.0 << false << false << -1.0
                                       << 30.0 << 0.0 << 3333.33 << 1000.0 << 2333.33 << 0.0;
}

void TestT1163Calc::classRow()
{
    QFETCH(double, classNumber);
    QFETCH(double, typedClaim);
    TaxData_T1163New s;
    CcaClassRow& row = s.m_areaA[3];
    row.classNumber = classNumber;
    QFETCH(double, ucc);
    QFETCH(double, additions);
    QFETCH(double, proceeds);
    QFETCH(double, typedRate);
    QFETCH(bool, rateFlag);
    QFETCH(bool, halfYearFlag);
    row.uccStart = ucc;
    row.additions = additions;
    row.dispositions = proceeds;
    row.rate = typedRate;
    row.rateOverride = rateFlag;
    row.halfYearOverride = halfYearFlag;
    if (typedClaim >= 0.0) {
        row.claimOverride = true;
        row.claim = typedClaim;
    }
    s.Calculate01();
    QTEST(row.rate.value(), "rate");
    QTEST(row.halfYearAdjustment.value(), "halfYear");
    QTEST(row.baseAmount.value(), "base");
    QTEST(row.claim.value(), "claim");
    QTEST(row.uccEnd.value(), "closing");
    QTEST(s.fld_cca_recapture.value(), "recapture");
    // Recapture is income of line 9575, through Total B.
    QTEST(s.fld_total_B.value(), "recapture");
    QTEST(s.fld_9936.value(), "claim");
}

// Immediate expensing, the personal part, the detail areas, the home and the
// agreement's percentages.
void TestT1163Calc::scheduleTotals()
{
    TaxData_T1163New s;
    fillT1163Scenario(s);  // rows 1 and 2 are the scenario's classes 8 and 10
    // Class 50: additions 3,000 of which 5,000 typed as designated: 3,000;
    // immediate expensing typed 4,000: 3,000; nothing left for the rate.
    s.m_areaA[2].classNumber = 50.0;
    s.m_areaA[2].additions = 3000.0;
    s.m_areaA[2].additionsDiep = 5000.0;
    s.m_areaA[2].immediateExpensing = 4000.0;
    s.fld_cca_usehome = 9999.0;
    s.m_equipmentAdditions.rows[0].amount = 1000.0;
    s.m_equipmentAdditions.rows[0].personalPart = 1500.0;
    s.m_equipmentAdditions.rows[6].amount = 1000.0;
    s.m_equipmentAdditions.rows[6].personalPart = 250.0;
    s.m_buildingDispositions.rows[2].amount = 500.0;
    s.fld_areaB_heat = 1000.0;
    s.fld_areaB_electricity = 200.0;
    s.fld_areaB_CCAforward = 300.0;
    s.m_epops[0].percent = 60.0;
    s.m_epops[7].percent = 50.0;
    s.Calculate01();

    const CcaClassRow& r = s.m_areaA[2];
    QCOMPARE(r.additionsDiep.value(), 3000.0);
    QCOMPARE(r.immediateExpensing.value(), 3000.0);
    QCOMPARE(r.additionsAfterExpensing.value(), 0.0);
    QCOMPARE(r.claim.value(), 3000.0);
    QCOMPARE(r.uccEnd.value(), 0.0);
    QCOMPARE(s.fld_total_immExp.value(), 3000.0);
    // Claims 2,400 + 3,000 = 5,400; the personal part stops there.
    QCOMPARE(s.fld_cca_usehome.value(), 5400.0);
    QCOMPARE(s.fld_a_cca.value(), 0.0);
    QCOMPARE(s.fld_a_cca_forprint.value(), 0.0);
    s.fld_cca_usehome = -500.0;
    s.Calculate01();
    QCOMPARE(s.fld_cca_usehome.value(), 0.0);
    QCOMPARE(s.fld_a_cca.value(), 5400.0);
    QCOMPARE(s.fld_9936.value(), 5400.0);

    QCOMPARE(s.m_equipmentAdditions.rows[0].businessPart.value(), 0.0);
    QCOMPARE(s.m_equipmentAdditions.rows[6].businessPart.value(), 750.0);
    QCOMPARE(s.m_equipmentAdditions.total.value(), 750.0);
    QCOMPARE(s.m_buildingDispositions.total.value(), 500.0);
    QCOMPARE(s.fld_areaB_subtotal.value(), 1200.0);
    QCOMPARE(s.fld_areaB_total.value(), 1500.0);
    QCOMPARE(s.fld_epop_pcnt_total.value(), 110.0);
}

void TestT1163Calc::oldProperties_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("earlier");
    QTest::addColumn<double>("heldRate");
    QTest::addColumn<double>("allowance");
    QTest::newRow("5 % of 20,000") << 20000.0 << 5.0 << 0.0 << 5.0 << 1000.0;
    QTest::newRow("rate 120") << 1000.0 << 120.0 << 0.0 << 100.0 << 1000.0;
    // Only what the earlier years left of the cost: 1,000 - 600 = 400.
    QTest::newRow("cost nearly used") << 1000.0 << 100.0 << 600.0 << 100.0 << 400.0;
    QTest::newRow("cost used up") << 1000.0 << 10.0 << 1500.0 << 10.0 << 0.0;
}

void TestT1163Calc::oldProperties()
{
    QFETCH(double, cost);
    QFETCH(double, rate);
    QFETCH(double, earlier);
    TaxData_T1163New s;
    TaxData_T1163New::OldProperty& p = s.m_oldProperties[4];
    p.cost = cost;
    p.rate = rate;
    p.earlierAllowance = earlier;
    s.m_oldProperties[0].cost = 100.0;
    s.m_oldProperties[0].rate = 10.0;  // 10.00 more
    s.Calculate01();
    QTEST(p.rate.value(), "heldRate");
    QTEST(p.allowance.value(), "allowance");
    QFETCH(double, allowance);
    QCOMPARE(s.fld_areaA_1972_CCA_6.value(), allowance + 10.0);
    QCOMPARE(s.fld_9936.value(), allowance + 10.0);
}

// The hand-worked statement of T1163Scenario.h; calculating again changes nothing.
void TestT1163Calc::soleProprietor()
{
    TaxData_T1163New s;
    fillT1163Scenario(s);
    s.fld_yourshare = 40.0;  // a sole proprietor owns it all
    for (int pass = 0; pass < 2; ++pass) {
        s.Calculate01();
        QCOMPARE(s.m_areaA[0].claim.value(), 2400.0);
        QCOMPARE(s.m_areaA[0].uccEnd.value(), 11600.0);
        QCOMPARE(s.fld_cca_recapture.value(), 1000.0);
        QCOMPARE(s.fld_9950.value(), 75000.0);
        QCOMPARE(s.fld_total_B.value(), 3000.0);
        QCOMPARE(s.fld_9959.value(), 78000.0);
        QCOMPARE(s.fld_9959_1.value(), 78000.0);
        QCOMPARE(s.fld_9960.value(), 1500.0);
        QCOMPARE(s.fld_total_D.value(), 16000.0);
        QCOMPARE(s.fld_9936.value(), 2400.0);
        QCOMPARE(s.fld_total_E.value(), 8400.0);
        QCOMPARE(s.fld_9968.value(), 25900.0);
        QCOMPARE(s.fld_9960_1.value(), 1500.0);
        QCOMPARE(s.fld_total_D_1.value(), 16000.0);
        QCOMPARE(s.fld_total_E_1.value(), 8400.0);
        QCOMPARE(s.fld_9968_1.value(), 25900.0);
        QCOMPARE(s.fld_9969.value(), 52100.0);
        QCOMPARE(s.fld_a.value(), 52100.0);
        QCOMPARE(s.fld_yourshare.value(), 100.0);
        QCOMPARE(s.fld_b.value(), 52100.0);
        QCOMPARE(s.fld_9944.value(), 52100.0);
        QCOMPARE(s.fld_9934.value(), 0.0);
        QCOMPARE(s.fld_9946.value(), 52100.0);
    }
}

void TestT1163Calc::partnershipLossTakesHomeExpenses_data()
{
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("homeExpenses");
    QTest::addColumn<double>("amountD");
    QTest::addColumn<double>("line9934");
    QTest::addColumn<double>("line9946");
    // Amount C -6,000 at 50 %: D -3,000; home 1,200 reduces it to -1,800.
    QTest::newRow("loss, home 1,200") << 6000.0 << 1200.0 << -3000.0 << 1200.0 << -1800.0;
    // Home 5,000 covers the loss of 3,000 and no more.
    QTest::newRow("loss, home 5,000") << 6000.0 << 5000.0 << -3000.0 << 3000.0 << 0.0;
    // Income of 2,000 (4,000 at 50 %) takes no home expenses.
    QTest::newRow("income") << -4000.0 << 5000.0 << 2000.0 << 0.0 << 2000.0;
}

void TestT1163Calc::partnershipLossTakesHomeExpenses()
{
    QFETCH(double, expenses);
    QFETCH(double, homeExpenses);
    TaxData_T1163New s;
    s.fld_soleowner = 1;
    s.fld_yourshare = 50.0;
    s.fld_9662 = expenses;
    s.fld_areaB_heat = homeExpenses - 200.0;
    s.fld_areaB_electricity = 200.0;
    s.Calculate01();
    QCOMPARE(s.fld_a.value(), -expenses);
    QTEST(s.fld_b.value(), "amountD");
    QTEST(s.fld_b4_9944.value(), "amountD");
    QTEST(s.fld_9934.value(), "line9934");
    QTEST(s.fld_9946.value(), "line9946");
}

void TestT1163Calc::share_data()
{
    QTest::addColumn<int>("ownership");
    QTest::addColumn<double>("typedShare");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("amountD");
    // Amount C is 10,000 throughout.
    QTest::newRow("partnership 50") << 1 << 50.0 << 50.0 << 5000.0;
    QTest::newRow("partnership 150") << 1 << 150.0 << 100.0 << 10000.0;
    QTest::newRow("no answer 33.33") << -1 << 33.33 << 33.33 << 3333.0;
    QTest::newRow("negative share") << 1 << -20.0 << 0.0 << 0.0;
    QTest::newRow("sole proprietor 40") << 0 << 40.0 << 100.0 << 10000.0;
}

void TestT1163Calc::share()
{
    QFETCH(int, ownership);
    QFETCH(double, typedShare);
    TaxData_T1163New s;
    s.fld_soleowner = ownership;
    s.fld_yourshare = typedShare;
    s.fld_9601 = 10000.0;
    s.Calculate01();
    QCOMPARE(s.fld_a.value(), 10000.0);
    QTEST(s.fld_yourshare.value(), "share");
    QTEST(s.fld_b.value(), "amountD");
    QTEST(s.fld_9946.value(), "amountD");
}

// What the calculation settles among the entries.
void TestT1163Calc::entriesSettled()
{
    TaxData_T1163New s;
    s.fld_CompleteCycle = 0;
    s.fld_UnableDisaster = 1;
    s.m_sales[2].code = " 0 10 ";
    s.m_purchases[0].description = "Seed";
    s.m_purchases[0].code = "010";
    s.m_purchases[0].amount = 250.0;
    s.m_purchases[14].code = "\t060";
    s.fld_NISA_number = "12345678";
    s.Calculate01();
    QCOMPARE(s.fld_UnableDisaster.value(), -1);
    QCOMPARE(QString(s.m_sales[2].code.str()), QStringLiteral("010"));
    QCOMPARE(QString(s.m_purchases[0].description.str()), QStringLiteral("Point of sale adjustments"));
    QCOMPARE(QString(s.m_purchases[0].code.str()), QStringLiteral("575"));
    QCOMPARE(s.m_purchases[0].amount.value(), 250.0);
    QCOMPARE(QString(s.m_purchases[14].code.str()), QStringLiteral("060"));
    QCOMPARE(QString(s.fld_your_pin.str()), QStringLiteral("12345678"));

    // The disaster answer stays after a "No" or no answer.
    for (int cycle : {1, -1}) {
        s.fld_CompleteCycle = cycle;
        s.fld_UnableDisaster = 1;
        s.Calculate01();
        QCOMPARE(s.fld_UnableDisaster.value(), 1);
    }

    // A new statement: nothing anywhere.
    TaxData_T1163New empty;
    empty.Calculate01();
    for (const CFloatField* line : {&empty.fld_9950, &empty.fld_total_B, &empty.fld_9959, &empty.fld_9960,
                                    &empty.fld_total_D, &empty.fld_total_E, &empty.fld_9968, &empty.fld_9969,
                                    &empty.fld_9944, &empty.fld_9934, &empty.fld_9946})
        QCOMPARE(line->value(), 0.0);
    QCOMPARE(QString(empty.m_purchases[0].code.str()), QStringLiteral("575"));
}

// Gross income and capital cost allowance never go below 0; the described
// rows count once.
void TestT1163Calc::floors()
{
    TaxData_T1163New s;
    s.fld_9544 = -5000.0;
    s.Calculate01();
    QCOMPARE(s.fld_total_B.value(), -5000.0);
    QCOMPARE(s.fld_9959.value(), 0.0);
    QCOMPARE(s.fld_9959_1.value(), 0.0);

    s.fld_9544 = 0.0;
    s.m_otherIncome[0].amount = 100.0;
    s.m_otherIncome[4].amount = 200.0;
    s.m_otherExpenses[0].amount = 40.0;
    s.m_otherExpenses[11].amount = 60.0;
    // Class 8 at 5,000 claims 1,000; home CCA of 1,500 leaves line 9936 at 0.
    s.m_areaA[0].classNumber = 8.0;
    s.m_areaA[0].uccStart = 5000.0;
    s.fld_areaB_CCA = 1500.0;
    s.Calculate01();
    QCOMPARE(s.fld_9600_total.value(), 300.0);
    QCOMPARE(s.fld_total_B.value(), 300.0);
    QCOMPARE(s.fld_9896_total.value(), 100.0);
    QCOMPARE(s.fld_a_cca.value(), 1000.0);
    QCOMPARE(s.fld_9936.value(), 0.0);
    QCOMPARE(s.fld_total_E.value(), 100.0);
}

QTEST_MAIN(TestT1163Calc)
#include "tst_t1163_calc.moc"
