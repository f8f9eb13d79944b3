// The Northwest Territories forms, worked by hand from the 2024 figures:
// brackets 5.9% to 50,597, 8.6% to 101,198, 12.2% to 164,525, then 14.05%;
// credits at 5.9%; basic personal amount 17,373; cost of living credit 2.6% to
// 12,000, 312 + 1.25% to 48,000, 762 + 1% above, at most 942; supplement 350.
#include "MyDataStream.h"
#include "NTTestSupport.h"
#include "Netfile.h"
#include "WSBaseData.h"

using namespace NTTest;

namespace {

_OneDependantInfoStru* addDependant(DependantInfoStruct& deps, int birthYear, double netIncome, bool infirm,
                                    int relationship = 0)
{
    deps.AllocData(deps.count() + 1);
    _OneDependantInfoStru* d = deps.dependant(deps.count());
    d->firstName = "Dep";
    d->lastName = QString::number(deps.count());
    d->birthDate = QDate(birthYear, 6, 1);
    d->netIncome = netIncome;
    d->infirm = infirm ? 1 : 0;
    d->relationship = relationship;
    return d;
}

QStringList codes(const NetfileGenObjParamStru& block)
{
    QStringList out;
    for (const auto& e : block.entries)
        out << QStringLiteral("%1=%2").arg(e.code).arg(QString(e.text));
    return out;
}

} // namespace

class TestNTForms : public QObject
{
    Q_OBJECT
private slots:
    void employmentReturnAt60000();
    void taxOnTaxableIncome_data();
    void taxOnTaxableIncome();
    void politicalContributionCredit_data();
    void politicalContributionCredit();
    void spouseAmount_data();
    void spouseAmount();
    void dependantWorksheets_data();
    void dependantWorksheets();
    void disabilityAmountForSelf();
    void medicalExpensesAndOtherCredits();
    void outsideTheTerritory();
    void costOfLivingChart_data();
    void costOfLivingChart();
    void costOfLivingSupplement_data();
    void costOfLivingSupplement();
    void costOfLivingFiling();
    void schedule11ClaimAndTransfer();
    void schedule11Months_data();
    void schedule11Months();
    void schedule11LimitFromTheTax();
    void schedule11CarryForward();
    void schedule2FromTheSpousesIncome();
    void schedule2Limits_data();
    void schedule2Limits();
    void schedule2AgeAmountOverwrite();
    void schedule2NotClaimable();
    void nt428FilingLines();
    void nt428StoredOrder();
};

// Employment 60,000 with CPP 3,361.75 (base 2,796.75 on line 30800, enhanced
// 565.00 on line 22215) and EI 996.00: taxable and net income 59,435.00.
//   line 4: 59,435 - 50,597 = 8,838.00; line 6: 8,838 x 8.6% = 760.068 -> 760.07
//   line 8: 760.07 + 2,985.22 = 3,745.29
//   line 23: 2,796.75 + 996.00 = 3,792.75; line 24 = 45: 17,373 + 3,792.75 = 21,165.75
//   line 47: 21,165.75 x 5.9% = 1,248.779 -> 1,248.78 = line 51
//   line 59 = 66: 3,745.29 - 1,248.78 = 2,496.51 -> T1 line 42800
// NT479: A = 59,435: 762 + (59,435 - 48,000) x 1% = 876.35; supplement
// 350 - 876.35 < 0 -> 0; line 62510 = 876.35 -> T1 line 47900.
void TestNTForms::employmentReturnAt60000()
{
    NTReturn r;
    r.manager.SetTaxReturnDefaultValues(&r.t1, nullptr);
    QVERIFY(r.nt479().fld_bClaimCostLivingSupplement.isChecked());
    r.income(59435.0, 59435.0);
    r.t1.fld_308 = 2796.75;
    r.t1.fld_312 = 996.0;
    r.calculate();
    TaxData_NT_Tax& f = r.nt428();
    QCOMPARE_MONEY(f.fld_t1_260_1, 59435.0);
    QCOMPARE_MONEY(f.fld_basic_inc, 50597.0);
    QCOMPARE_MONEY(f.fld_margin_inc, 8838.0);
    QCOMPARE(f.fld_rate.value(), 0.086);
    QCOMPARE_MONEY(f.fld_margin_tax, 760.07);
    QCOMPARE_MONEY(f.fld_tax_inc_tax, 3745.29);
    QCOMPARE_MONEY(f.fld_base_amount, 17373.0);
    QCOMPARE_MONEY(f.fld_after_58305, 3792.75);
    QCOMPARE_MONEY(f.fld_b4_58360, 21165.75);
    QCOMPARE_MONEY(f.fld_5880, 21165.75);
    QCOMPARE_MONEY(f.fld_5884, 1248.78);
    QCOMPARE_MONEY(f.fld_6150, 1248.78);
    QCOMPARE_MONEY(f.fld_before_AMT, 2496.51);
    QCOMPARE_MONEY(f.fld_NT_tax, 2496.51);
    QCOMPARE_MONEY(r.t1.fld_428, 2496.51);
    TaxData_NT_Credit& c = r.nt479();
    QCOMPARE_MONEY(c.fld_adjust_netinc, 59435.0);
    QCOMPARE_MONEY(c.fld_MgnInc, 11435.0);
    QCOMPARE_MONEY(c.fld_MgnAmount, 114.35);
    QCOMPARE_MONEY(c.fld_62460, 876.35);
    QCOMPARE_MONEY(c.fld_6247_after, 350.0);
    QCOMPARE_MONEY(c.fld_62490, 0.0);
    QCOMPARE_MONEY(c.fld_62510, 876.35);
    QCOMPARE_MONEY(r.t1.fld_479, 876.35);
    QVERIFY(r.manager.IsNonRefTaxCreditAllUsed());
    // A second pass gives the same lines: both T1 lines are set anew.
    r.calculate();
    QCOMPARE_MONEY(r.t1.fld_428, 2496.51);
    QCOMPARE_MONEY(r.t1.fld_479, 876.35);
}

void TestNTForms::taxOnTaxableIncome_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("tax");
    QTest::newRow("none") << 0.0 << 0.0;
    // 50,597 x 5.9% = 2,985.223
    QTest::newRow("top of the first bracket") << 50597.0 << 2985.22;
    // (100,000 - 50,597) x 8.6% = 4,248.658 -> 4,248.66; + 2,985.22
    QTest::newRow("second bracket") << 100000.0 << 7233.88;
    // (150,000 - 101,198) x 12.2% = 5,953.844 -> 5,953.84; + 7,336.91
    QTest::newRow("third bracket") << 150000.0 << 13290.75;
    // (200,000 - 164,525) x 14.05% = 4,984.2375 -> 4,984.24; + 15,062.80
    QTest::newRow("top bracket") << 200000.0 << 20047.04;
}

void TestNTForms::taxOnTaxableIncome()
{
    QFETCH(double, taxable);
    QFETCH(double, tax);
    NTReturn r;
    r.income(taxable, taxable);
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_tax_inc_tax, tax);
    QCOMPARE_MONEY(r.nt428().fld_tax_inc_tax_1, tax);
}

void TestNTForms::politicalContributionCredit_data()
{
    QTest::addColumn<double>("contributed");
    QTest::addColumn<double>("credit");
    QTest::newRow("50") << 50.0 << 50.0;
    QTest::newRow("100") << 100.0 << 100.0;
    QTest::newRow("500: 100 + 400 / 2") << 500.0 << 300.0;
    QTest::newRow("900: 100 + 800 / 2") << 900.0 << 500.0;
    QTest::newRow("1,000: at most 500") << 1000.0 << 500.0;
}

// Taxable income 100,000 (tax 7,233.88) with only the basic amount,
// 17,373 x 5.9% = 1,025.007 -> 1,025.01: line 63 6,208.87 less the credit.
void TestNTForms::politicalContributionCredit()
{
    QFETCH(double, contributed);
    QFETCH(double, credit);
    NTReturn r;
    r.income(100000.0, 100000.0);
    r.nt428().fld_6255 = contributed;
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_foreign_taxcredit_after, 6208.87);
    QCOMPARE_MONEY(r.nt428().fld_polcredit, credit);
    QCOMPARE_MONEY(r.nt428().fld_NT_tax, 6208.87 - credit);
    QCOMPARE_MONEY(r.nt428().fld_6255, contributed);
}

void TestNTForms::spouseAmount_data()
{
    QTest::addColumn<bool>("claimed");
    QTest::addColumn<double>("spouseIncome");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("amount");
    QTest::newRow("spouse without income") << true << 0.0 << 17373.0 << 17373.0;
    QTest::newRow("17,373 - 5,000") << true << 5000.0 << 17373.0 << 12373.0;
    QTest::newRow("income above the base") << true << 20000.0 << 17373.0 << 0.0;
    QTest::newRow("not claimed on Schedule 5") << false << 0.0 << 0.0 << 0.0;
}

void TestNTForms::spouseAmount()
{
    QFETCH(bool, claimed);
    QFETCH(double, spouseIncome);
    QFETCH(double, base);
    QFETCH(double, amount);
    NTReturn r;
    r.married();
    r.t1.m_spouseNetIncome = spouseIncome;
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = claimed ? 1 : 0;
    r.sch5 = &sch5;
    r.income(30000.0, 30000.0);
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_spouse_baseamt, base);
    QCOMPARE_MONEY(r.nt428().fld_Spouse236FromT1, spouseIncome);
    QCOMPARE_MONEY(r.nt428().fld_spouse_amount, amount);

    // Without a spouse the claim itself is cleared.
    r.t1.fld_nMaritalStatus = 5;
    r.calculate();
    QVERIFY(!r.nt428().fld_bclaimspouseamount.isChecked());
    QCOMPARE_MONEY(r.nt428().fld_spouse_amount, 0.0);
}

void TestNTForms::dependantWorksheets_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("infirm");
    QTest::addColumn<double>("caregiver");
    // infirm: min(5,759, 13,929 - income); caregiver: min(5,758, 25,424 - income)
    QTest::newRow("no income") << 0.0 << 5759.0 << 5758.0;
    QTest::newRow("8,170: the infirm threshold") << 8170.0 << 5759.0 << 5758.0;
    QTest::newRow("10,000") << 10000.0 << 3929.0 << 5758.0;
    QTest::newRow("19,666: the caregiver threshold") << 19666.0 << 0.0 << 5758.0;
    QTest::newRow("20,000") << 20000.0 << 0.0 << 5424.0;
    QTest::newRow("25,424") << 25424.0 << 0.0 << 0.0;
}

void TestNTForms::dependantWorksheets()
{
    QFETCH(double, netIncome);
    QFETCH(double, infirm);
    QFETCH(double, caregiver);
    NTReturn r;
    addDependant(r.dependants, 1990, netIncome, true);   // infirm child of 34
    addDependant(r.dependants, 1950, netIncome, false, 3);  // parent of 74
    r.nt428().fld_5820_dep[0].fld_depIndex = 1;
    r.nt428().fld_5840_dep[0].fld_depIndex = 2;
    r.income(60000.0, 60000.0);
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_infirmdep_amount, infirm);
    QCOMPARE_MONEY(r.nt428().fld_caregiver, caregiver);
    std::list<CString> messages;
    QCOMPARE(r.nt428().Validate(0, messages), 0);
}

// The claim box decides: 14,088 claimed, with the supplement of a person under
// 18 less care expenses above 3,373 (5,758 - (4,000 - 3,373) = 5,131).
void TestNTForms::disabilityAmountForSelf()
{
    NTReturn r;
    r.income(30000.0, 30000.0);
    r.nt428().fld_disability = 9999.0;  // typed: the worksheet decides
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_disability, 0.0);
    r.nt428().fld_5844.fld_ws5844_claim = 1;
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_disability, 14088.0);
    r.t1.fld_DOB = QDate(2010, 1, 1);
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_disability, 19846.0);
    r.nt428().fld_5844.fld_careExpenses = 4000.0;
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_disability, 19219.0);
}

// Net income 100,000: 3% is 3,000, so line 41 is 2,759; medical expenses of
// 3,000 leave 241 on line 42. Line 31400 of 2,500 gives 1,000 on line 58360;
// eligible dividends of 1,380 (line 12000) x 11.5% = 158.70; line 40427 of
// 1,000 x 45% = 450; T691 amount 200 x 45% = 90; a negative one counts as 0.
void TestNTForms::medicalExpensesAndOtherCredits()
{
    NTReturn r;
    TaxData_T691New t691;
    r.t691 = &t691;
    t691.fld_CarryOverAdd = 200.0;
    r.income(100000.0, 100000.0);
    r.t1.fld_33099 = 3000.0;
    r.t1.fld_314 = 2500.0;
    r.t1.fld_12000 = 1380.0;
    r.t1.fld_40427 = 1000.0;
    r.calculate();
    TaxData_NT_Tax& f = r.nt428();
    QCOMPARE_MONEY(f.fld_3PcntF23600, 3000.0);
    QCOMPARE_MONEY(f.fld_after_5868, 2759.0);
    QCOMPARE_MONEY(f.fld_before_5872, 241.0);
    QCOMPARE_MONEY(f.fld_58769, 241.0);
    QCOMPARE_MONEY(f.fld_pension_inc, 1000.0);
    QCOMPARE_MONEY(f.fld_6152, 158.70);
    QCOMPARE_MONEY(f.fld_6154, 450.0);
    QCOMPARE_MONEY(f.fld_minimum_tax, 90.0);
    // line 45: 17,373 + 1,000 + 241 = 18,614 x 5.9% = 1,098.226 -> 1,098.23
    QCOMPARE_MONEY(f.fld_5880, 18614.0);
    QCOMPARE_MONEY(f.fld_6150, 1098.23);
    // line 59: 7,233.88 - (1,098.23 + 158.70 + 450) = 5,526.95; line 61 + 90
    QCOMPARE_MONEY(f.fld_before_AMT, 5526.95);
    QCOMPARE_MONEY(f.fld_before_T2036, 5616.95);
    QCOMPARE_MONEY(r.t1.fld_428, 5616.95);

    t691.fld_CarryOverAdd = -10.0;
    r.income(-500.0, -500.0);
    r.calculate();
    QCOMPARE_MONEY(f.fld_fromT691, 0.0);
    QCOMPARE_MONEY(f.fld_3PcntF23600, 0.0);
    QCOMPARE_MONEY(f.fld_after_5868, 0.0);
    QCOMPARE_MONEY(f.fld_NT_tax, 0.0);
}

// A return whose main tax province is elsewhere: no pension amount, dividend
// credit or cost of living credit, and NT479 files nothing.
void TestNTForms::outsideTheTerritory()
{
    NTReturn r;
    r.province = PROV_AB;
    r.income(30000.0, 30000.0);
    r.t1.fld_314 = 2500.0;
    r.t1.fld_12000 = 1380.0;
    r.nt479().fld_bClaimCostLivingSupplement = 1;
    r.calculate();
    QCOMPARE_MONEY(r.nt428().fld_pension_inc, 0.0);
    QCOMPARE_MONEY(r.nt428().fld_6152, 0.0);
    QCOMPARE_MONEY(r.nt479().fld_62460, 0.0);
    QCOMPARE_MONEY(r.nt479().fld_62510, 0.0);
    QCOMPARE_MONEY(r.t1.fld_479, 0.0);
    NetfileGenObjParamStru block;
    r.nt479().WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
}

void TestNTForms::costOfLivingChart_data()
{
    QTest::addColumn<double>("adjusted");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("chartIncome");
    QTest::addColumn<double>("credit");
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("10,000 x 2.6%") << 10000.0 << 0.0 << 10000.0 << 260.0;
    QTest::newRow("12,000: first column") << 12000.0 << 0.0 << 12000.0 << 312.0;
    QTest::newRow("48,000: 312 + 36,000 x 1.25%") << 48000.0 << 12000.0 << 48000.0 << 762.0;
    QTest::newRow("66,000: 762 + 18,000 x 1%") << 66000.0 << 48000.0 << 66000.0 << 942.0;
    QTest::newRow("66,000.01: the chart is not worked") << 66000.01 << 0.0 << 0.0 << 942.0;
}

void TestNTForms::costOfLivingChart()
{
    QFETCH(double, adjusted);
    QFETCH(double, threshold);
    QFETCH(double, chartIncome);
    QFETCH(double, credit);
    TaxData_NT_Credit c;
    c.setMainTaxProvince(PROV_NT);
    c.fld_fromline236 = adjusted;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_adjust_netinc, adjusted);
    QCOMPARE_MONEY(c.fld_AdjInc, chartIncome);
    QCOMPARE_MONEY(c.fld_IncThld6250, threshold);
    QCOMPARE_MONEY(c.fld_62460, credit);
    QCOMPARE_MONEY(c.fld_62510, credit);
}

void TestNTForms::costOfLivingSupplement_data()
{
    QTest::addColumn<double>("adjusted");  // line 5
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<double>("spouseCredit");  // typed on line 18
    QTest::addColumn<bool>("bankrupt");
    QTest::addColumn<bool>("under18");
    QTest::addColumn<double>("line13");
    QTest::addColumn<double>("line16");
    QTest::addColumn<double>("line18");
    QTest::addColumn<double>("line20");
    QTest::addColumn<double>("line21");
    // 3,846.15 x 2.6% = 99.9999 -> 100.00 of basic credit
    QTest::newRow("single: 350 - 100") << 3846.15 << true << false << 0.0 << false << false << 100.0 << 350.0
                                       << 0.0 << 250.0 << 350.0;
    QTest::newRow("couple: 700 - (100 + 200)") << 3846.15 << true << true << 200.0 << false << false << 100.0
                                               << 700.0 << 200.0 << 400.0 << 500.0;
    // 762 + (51,800 - 48,000) x 1% = 800
    QTest::newRow("credit above the supplement") << 51800.0 << true << false << 0.0 << false << false << 800.0
                                                 << 350.0 << 0.0 << 0.0 << 800.0;
    QTest::newRow("at most 942") << 70000.0 << true << false << 0.0 << false << false << 942.0 << 350.0 << 0.0
                                 << 0.0 << 942.0;
    QTest::newRow("not claimed") << 3846.15 << false << true << 200.0 << false << false << 100.0 << 0.0 << 0.0
                                 << 0.0 << 100.0;
    QTest::newRow("spouse's credit at most 942") << 3846.15 << true << true << 1000.0 << false << false << 100.0
                                                 << 700.0 << 942.0 << 0.0 << 100.0;
    QTest::newRow("no spouse: line 18 is 0") << 3846.15 << true << false << 500.0 << false << false << 100.0
                                             << 350.0 << 0.0 << 250.0 << 350.0;
    QTest::newRow("bankrupt") << 3846.15 << true << true << 200.0 << true << false << 0.0 << 350.0 << 0.0 << 0.0
                              << 0.0;
    // Under 18 at the end of the year: no supplement, ticked or not.
    QTest::newRow("17 years old") << 10000.0 << true << false << 0.0 << false << true << 260.0 << 0.0 << 0.0
                                  << 0.0 << 260.0;
}

void TestNTForms::costOfLivingSupplement()
{
    QFETCH(double, adjusted);
    QFETCH(bool, ticked);
    QFETCH(bool, spouse);
    QFETCH(double, spouseCredit);
    QFETCH(bool, bankrupt);
    QFETCH(bool, under18);
    TaxData_NT_Credit c;
    c.setMainTaxProvince(PROV_NT);
    c.fld_fromline236 = adjusted;
    c.fld_bClaimCostLivingSupplement = ticked ? 1 : 0;
    c.fld_6248 = spouseCredit;
    c.m_bHasSpouse = spouse;
    c.m_bBankrupt = bankrupt;
    c.m_bUnder18 = under18;
    c.Calculate01();
    QTEST(c.fld_62460.value(), "line13");
    QTEST(c.fld_6247_after.value(), "line16");
    QTEST(c.fld_6248.value(), "line18");
    QTEST(c.fld_62490.value(), "line20");
    QTEST(c.fld_62510.value(), "line21");
    QCOMPARE_MONEY(c.fld_temp_10, c.fld_62460);
    QCOMPARE(c.claimsSupplement(), ticked && !under18);
}

// With a spouse and the supplement claimed, a nil line 62480 is declared with 8001.
void TestNTForms::costOfLivingFiling()
{
    TaxData_NT_Credit c;
    c.setMainTaxProvince(PROV_NT);
    c.fld_fromline236 = 3846.15;
    c.fld_bClaimCostLivingSupplement = 1;
    c.m_bHasSpouse = true;
    c.Calculate01();
    NetfileGenObjParamStru block;
    c.WriteNetfile(0, block);
    QCOMPARE(codes(block), (QStringList{"62460=100", "62470=350", "8001=1", "62490=600", "62510=700"}));

    c.fld_6248 = 200.0;
    c.Calculate01();
    NetfileGenObjParamStru withSpouse;
    c.WriteNetfile(0, withSpouse);
    QCOMPARE(codes(withSpouse), (QStringList{"62460=100", "62470=350", "62480=200", "62490=400", "62510=500"}));

    // Not claimed: neither 62470 nor 62480 is filed.
    c.fld_bClaimCostLivingSupplement = 0;
    c.Calculate01();
    NetfileGenObjParamStru unclaimed;
    c.WriteNetfile(0, unclaimed);
    QCOMPARE(codes(unclaimed), (QStringList{"62460=100", "62510=100"}));
}

// Line 1 3,000, 10 full-time months (line 4 4,000), room (lines 7 - 8) 5,000:
// line 10 = 3,000, line 11 = 2,000, line 12 = 2,000, line 13 = 5,000, line 16 =
// 7,000 - 5,000 = 2,000, line 17 = 4,000, line 19 = 4,000 - 2,000 = 2,000;
// nothing transferred: line 21 = 2,000; a transfer of 2,500 becomes 2,000.
void TestNTForms::schedule11ClaimAndTransfer()
{
    TaxData_NT_Sch11 s;
    s.fld_1 = 3000.0;
    s.fld_ColC_Edu_Month = 10.0;
    s.fld_7 = 5000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_4, 4000.0);
    QCOMPARE_MONEY(s.fld_5, 4000.0);
    QCOMPARE_MONEY(s.fld_6, 7000.0);
    QCOMPARE_MONEY(s.fld_10, 3000.0);
    QCOMPARE_MONEY(s.fld_11, 2000.0);
    QCOMPARE_MONEY(s.fld_12, 2000.0);
    QCOMPARE_MONEY(s.fld_13, 5000.0);
    QCOMPARE_MONEY(s.fld_16, 2000.0);
    QCOMPARE_MONEY(s.fld_17, 4000.0);
    QCOMPARE_MONEY(s.fld_19, 2000.0);
    QCOMPARE_MONEY(s.fld_21, 2000.0);
    s.fld_20_request = 2500.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_20, 2000.0);
    QCOMPARE_MONEY(s.fld_21, 0.0);

    // Line 5 of 8,000 with no room: at most 5,000 can be transferred.
    TaxData_NT_Sch11 t;
    t.fld_2 = 8000.0;
    t.fld_20_request = 6000.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_13, 0.0);
    QCOMPARE_MONEY(t.fld_19, 5000.0);
    QCOMPARE_MONEY(t.fld_20, 5000.0);
    QCOMPARE_MONEY(t.fld_21, 3000.0);
    t.fld_20_request = -10.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_20, 0.0);
}

void TestNTForms::schedule11Months_data()
{
    QTest::addColumn<double>("partTime");
    QTest::addColumn<double>("fullTime");
    QTest::addColumn<bool>("box32005");
    QTest::addColumn<double>("storedPartTime");
    QTest::addColumn<double>("storedFullTime");
    QTest::addColumn<double>("line3");
    QTest::addColumn<double>("line4");
    QTest::addColumn<int>("messages");
    QTest::newRow("13 and -1") << 13.0 << -1.0 << false << 12.0 << 0.0 << 1440.0 << 0.0 << 0;
    QTest::newRow("6 and 8: 14 months") << 6.0 << 8.0 << false << 6.0 << 8.0 << 720.0 << 3200.0 << 1;
    QTest::newRow("a year") << 4.0 << 8.0 << false << 4.0 << 8.0 << 480.0 << 3200.0 << 0;
    QTest::newRow("box 32005: 6 + 4") << 6.0 << 4.0 << true << 0.0 << 10.0 << 0.0 << 4000.0 << 0;
    // The moved months are a year at most, and the months given still count.
    QTest::newRow("box 32005: 12 + 12") << 12.0 << 12.0 << true << 0.0 << 12.0 << 0.0 << 4800.0 << 1;
}

void TestNTForms::schedule11Months()
{
    QFETCH(double, partTime);
    QFETCH(double, fullTime);
    QFETCH(bool, box32005);
    TaxData_NT_Sch11 s;
    s.fld_ColB_Edu_Month = partTime;
    s.fld_ColC_Edu_Month = fullTime;
    s.m_bTicked32005 = box32005;
    s.Calculate01();
    QTEST(s.fld_ColB_Edu_Month.value(), "storedPartTime");
    QTEST(s.fld_ColC_Edu_Month.value(), "storedFullTime");
    QTEST(s.fld_3.value(), "line3");
    QTEST(s.fld_4.value(), "line4");
    std::list<CString> messages;
    QTEST(s.Validate(0, messages), "messages");
    QTEST(int(messages.size()), "messages");
    if (!messages.empty())
        QCOMPARE(messages.front(),
                 CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
}

// Line 7 is the taxable income up to 50,597; above, NT428 line 8 / 5.9%:
// 60,000: 2,985.22 + 9,403 x 8.6% (808.658 -> 808.66) = 3,793.88 / 0.059 = 64,303.05.
// Line 8 = the NT428 amounts before tuition: 17,373 + 2,000 (line 58240).
// From the federal Schedule 11: tuition 3,000 (line 8) and 2 part-time months.
void TestNTForms::schedule11LimitFromTheTax()
{
    NTReturn r({66, 67, 69});
    TaxData_Sch11 federal;
    federal.fld_CurTuitionAmt = 3000.0;
    federal.fld_ColB_Month_used = 2.0;
    r.sch11 = &federal;
    r.t1.fld_308 = 2000.0;
    r.income(50597.0, 50597.0);
    r.calculate();
    TaxData_NT_Sch11& s = r.sch11NT();
    QCOMPARE_MONEY(s.fld_7, 50597.0);
    QCOMPARE_MONEY(s.fld_8, 19373.0);
    QCOMPARE_MONEY(s.fld_2, 3000.0);
    QCOMPARE_MONEY(s.fld_3, 240.0);
    QCOMPARE_MONEY(s.fld_13, 3240.0);
    QCOMPARE_MONEY(r.nt428().fld_tuition, 3240.0);
    r.income(60000.0, 60000.0);
    r.calculate();
    QCOMPARE_MONEY(s.fld_7, 64303.05);
    // Without the federal schedule its lines count as nothing.
    r.sch11 = nullptr;
    s.fld_2 = 999.0;
    r.calculate();
    QCOMPARE_MONEY(s.fld_2, 0.0);
    QCOMPARE_MONEY(s.fld_3, 0.0);
    QCOMPARE_MONEY(r.nt428().fld_tuition, 0.0);
}

void TestNTForms::schedule11CarryForward()
{
    TaxData_NT_Sch11 s;
    s.fld_21 = 1234.56;
    QVERIFY(s.ShouldBeImported(0, PROV_NT));
    s.ChangeToNewYearData(false);
    QCOMPARE_MONEY(s.fld_1, 1234.56);
    TaxData_NT_Sch11 nothing;
    QVERIFY(!nothing.ShouldBeImported(0, PROV_NT));
}

// A spouse of 70 with net and taxable income 30,000, not on a coupled return:
// line 1 8,498 (income below 44,325); line 6 30,000; lines 7 to 9 typed
// 17,373 + 2,000 = line 10 19,373; line 11 = 10,627; line 12 = 8,498 - 10,627
// -> 0. With taxable income 20,000: line 11 627, line 12 7,871 = NT428 58640.
void TestNTForms::schedule2FromTheSpousesIncome()
{
    NTReturn r({66, 67, 68});
    r.married(1954);
    r.t1.m_spouseNetIncome = 30000.0;
    r.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 30000.0;
    r.income(40000.0, 40000.0);
    TaxData_NT_Sch2& s = r.sch2NT();
    s.fld_SpF58040 = 17373.0;
    s.fld_SpLine23 = 2000.0;
    r.calculate();
    QCOMPARE_MONEY(s.fld_1, 8498.0);
    QCOMPARE_MONEY(s.fld_5, 8498.0);
    QCOMPARE_MONEY(s.fld_SpTaxInc, 30000.0);
    QCOMPARE_MONEY(s.fld_b4F59120, 19373.0);
    QCOMPARE_MONEY(s.fld_59120, 10627.0);
    QCOMPARE_MONEY(s.fld_result, 0.0);
    QCOMPARE_MONEY(r.nt428().fld_spouse_transfer, 0.0);

    r.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 20000.0;
    r.calculate();
    QCOMPARE_MONEY(s.fld_59120, 627.0);
    QCOMPARE_MONEY(s.fld_result, 7871.0);
    QCOMPARE_MONEY(r.nt428().fld_spouse_transfer, 7871.0);

    // Above the first bracket, the spouse's territorial tax / 5.9%:
    // 60,000 -> 3,793.88 / 0.059 = 64,303.05.
    r.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 60000.0;
    r.calculate();
    QCOMPARE_MONEY(s.fld_SpF26000, 3793.88);
    QCOMPARE_MONEY(s.fld_SpTaxInc, 64303.05);
    std::list<CString> warnings;
    s.Warning(warnings);
    QVERIFY(warnings.empty());
}

void TestNTForms::schedule2Limits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("spouseAdult");
    QTest::addColumn<double>("kept");
    QTest::newRow("pension at most 1,000") << "fld_2" << 1200.0 << true << 1000.0;
    QTest::newRow("negative pension") << "fld_2" << -5.0 << true << 0.0;
    QTest::newRow("disability at most 14,088") << "fld_3" << 15000.0 << true << 14088.0;
    QTest::newRow("spouse under 18: 15,000 stays") << "fld_3" << 15000.0 << false << 15000.0;
    QTest::newRow("spouse under 18: at most 19,846") << "fld_3" << 20000.0 << false << 19846.0;
    QTest::newRow("tuition at most 5,000") << "fld_4" << 6000.0 << true << 5000.0;
    QTest::newRow("negative tuition") << "fld_4" << -1.0 << true << 0.0;
}

void TestNTForms::schedule2Limits()
{
    QFETCH(QString, line);
    QFETCH(double, typed);
    QFETCH(bool, spouseAdult);
    QFETCH(double, kept);
    TaxData_NT_Sch2 s;
    s.m_facts.canClaim = true;
    s.m_facts.spouse18OrOver = spouseAdult;
    auto* field = dynamic_cast<CFloatField*>(s.findField(line));
    QVERIFY(field);
    *field = typed;
    s.Calculate01();
    QCOMPARE_MONEY(field->value(), kept);
}

void TestNTForms::schedule2AgeAmountOverwrite()
{
    TaxData_NT_Sch2 s;
    s.m_facts.canClaim = true;
    s.m_dSpouseAgeAmount = 8498.0;
    s.fld_1 = 5000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 8498.0);  // not kept without "overwrite"
    s.fld_overwrite_5902 = 1;
    s.fld_1 = 5000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 5000.0);
    s.fld_1 = 9000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 8498.0);
    // A couple's return keeps what the spouse's NT428 gave.
    s.setCoupledReturn(true);
    s.fld_1 = 9000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 9000.0);
}

// Without a spouse to transfer from, no line holds an amount: nothing is
// filed and the zero line 59120 asks for no confirmation.
void TestNTForms::schedule2NotClaimable()
{
    TaxData_NT_Sch2 s;
    s.m_facts.canClaim = true;
    s.fld_2 = 500.0;
    s.fld_4 = 300.0;
    s.fld_SpTaxInc = 10000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_59120, 10000.0);
    s.m_facts.canClaim = false;
    s.Calculate01();
    for (CField* f : s.fields())
        if (auto* amount = dynamic_cast<CFloatField*>(f))
            QVERIFY2(amount->value() == 0.0, qPrintable(f->name()));
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
    std::list<CString> warnings;
    s.Warning(warnings);
    QVERIFY(warnings.empty());

    // Claimable with a zero line 59120: the confirmation, and 59120 is filed.
    s.m_facts.canClaim = true;
    s.fld_2 = 500.0;
    s.Calculate01();
    s.Warning(warnings);
    QCOMPARE(warnings, (std::list<CString>{CString(
        "Please confirm field 59120 of Provincial (Northwest Territories) Schedule 2, Spouse Adjusted Taxable "
        "Income, is zero.")}));
    NetfileGenObjParamStru claimed;
    s.WriteNetfile(0, claimed);
    QCOMPARE(codes(claimed), (QStringList{"59050=500"}));
}

// The lines in the form's filing order; line 58240 holds what line 23 counts
// of it: the CPP contributions with those of Form RC269 (so the filed lines
// add up to the filed 58800).
void TestNTForms::nt428FilingLines()
{
    NTReturn r;
    r.income(80000.0, 80000.0);
    r.t1.fld_308 = 2000.0;
    r.t1.fld_308_rc269 = 500.25;
    r.t1.fld_312 = 1000.0;
    r.nt428().fld_6255 = 100.0;
    r.calculate();
    // line 45: 17,373 + 2,000 + 500.25 + 1,000 = 20,873.25; its tax at 5.9% 1,231.52, filed 1231
    QCOMPARE_MONEY(r.nt428().fld_5880, 20873.25);
    NetfileGenObjParamStru block;
    r.nt428().WriteNetfile(0, block);
    QCOMPARE(codes(block), (QStringList{"58040=17373", "58240=2500.25", "58300=1000.00", "58800=20873",
                                        "58840=1231", "61500=1231", "62550=100"}));
}

// The stored form: the fields in their file order, the worksheets by name, and
// a calculated form read back whole.
void TestNTForms::nt428StoredOrder()
{
    TaxData_NT_Tax f;
    QStringList stored, neverStored;
    for (const CField* field : f.fields())
        (field->firstVersion() == kNeverStoredVersion ? neverStored : stored) << field->name();
    QCOMPARE(stored.size(), 84);
    QCOMPARE(stored.mid(0, 12), (QStringList{"fld_t1_260", "fld_t1_260_1", "fld_basic_inc", "fld_margin_inc",
                                            "fld_rate", "fld_margin_tax", "fld_base_tax", "fld_tax_inc_tax",
                                            "fld_base_amount", "fld_age_amount", "fld_bclaimspouseamount",
                                            "fld_Spouse236FromT1"}));
    QCOMPARE(stored.mid(36, 8), (QStringList{"fld_b4_med", "fld_medexpense", "fld_ws_5868", "fld_ws_5868_1",
                                            "fld_ws_5868_2", "fld_ws_5868_3", "fld_ws_5868_4", "fld_F23600"}));
    QCOMPARE(stored.mid(70, 14), (QStringList{"fld_t2203_nt_percent", "fld_t2203_nt_48",
                                             "fld_t2203_line58335836", "fld_t2203_line58335836_credit",
                                             "fld_t2203_DivCredit", "fld_t2203_after_DivCredit",
                                             "fld_t2203_not_nt_percent", "fld_t2203_line_tmp28",
                                             "fld_t2203_line_tmp29", "fld_foreign_taxcredit",
                                             "fld_foreign_taxcredit_after", "fld_6255", "fld_polcredit",
                                             "fld_NT_tax"}));
    QCOMPARE(neverStored, QStringList{"fld_spouse_baseamt"});
    QStringList worksheets;
    for (const CWSBaseData* ws : f.worksheets())
        worksheets << ws->name();
    QCOMPARE(worksheets, (QStringList{"fld_5808", "fld_5816_dep", "fld_5820_dep1", "fld_5820_dep2",
                                      "fld_5820_dep3", "fld_5840_dep1", "fld_5840_dep2", "fld_5840_dep3",
                                      "fld_5844", "fld_5848_dep1", "fld_5848_dep2", "fld_5848_dep3",
                                      "fld_ws_58600", "fld_5872_dep1", "fld_5872_dep2", "fld_5872_dep3",
                                      "fld_ws_6152"}));

    NTReturn r({66, 67, 68, 69});
    r.income(60000.0, 60000.0);
    r.nt428().fld_6255 = 250.0;
    r.nt428().fld_5844.fld_ws5844_claim = 1;
    r.sch11NT().fld_1 = 321.0;
    r.calculate();
    for (int type : kAllTypes) {
        CTaxData_Form* form = r.manager.keptForm(type);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            form->Serialize(kCurrentFileVersion, gSerializeKey, out);
        }
        std::unique_ptr<CTaxData_Form> back(r.manager.NewFormData(ENUMTYPE_FORM(type), false));
        MyDataStream in(bytes);
        back->Serialize(kCurrentFileVersion, gSerializeKey, in);
        for (size_t i = 0; i < back->fields().size(); ++i)
            if (back->fields()[i]->isInVersion(kCurrentFileVersion))
                QVERIFY2(back->fields()[i]->sameValue(*form->fields()[i]), qPrintable(back->fields()[i]->name()));
        for (size_t i = 0; i < back->worksheets().size(); ++i)
            QVERIFY(!back->worksheets()[i]->differs(*form->worksheets()[i]));
        QVERIFY(r.manager.FreeFormData(back.release(), false));
    }
    QCOMPARE(r.manager.keptForm(66), static_cast<CTaxData_Form*>(r.manager.nt428()));
}

QTEST_MAIN(TestNTForms)
#include "tst_nt_forms.moc"
