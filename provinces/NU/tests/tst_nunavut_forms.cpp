// The Nunavut forms worked by hand from the 2024 Nunavut figures: brackets 4% to
// 53,268, 7% to 106,537, 9% to 173,205, then 11.5%; credits at 4%; basic
// personal amount 18,767.
#include "Netfile.h"
#include "NunavutTestSupport.h"
#include "CTaxData_T1317.h"
#include "schedules/TaxData_Sch5.h"
#include "MyDataStream.h"

using namespace NunavutTest;

class TestNunavutForms : public QObject
{
    Q_OBJECT
private slots:
    void employmentIncomeOfSixtyThousand();
    void taxOnTaxableIncome_data();
    void taxOnTaxableIncome();
    void basicAmountOverTheDaysInCanada();
    void ageAndSpouseAmounts();
    void youngChildren_data();
    void youngChildren();
    void medicalThreshold_data();
    void medicalThreshold();
    void disabilityAmountFollowsTheClaim();
    void volunteerFirefighterCredit();
    void filingLinesInDollarsCentsAndCount();
    void costOfLivingCredit_data();
    void costOfLivingCredit();
    void politicalContributionCredit_data();
    void politicalContributionCredit();
    void creditsOfABankruptOrAnotherProvince();
    void creditsFilingLines();
    void schedule2Lines();
    void schedule2AgeAmount();
    void schedule2Limits_data();
    void schedule2Limits();
    void schedule2WithoutAClaimWarnsAndFilesNothing();
    void schedule2WarningAndFiling();
    void schedule11Months();
    void schedule11MovedMonthsStayWithinTwelve();
    void schedule11ClaimAndCarryForward();
    void schedule11ImportAndFiling();
    void t1317TrainingCredit_data();
    void t1317TrainingCredit();
    void t1317StreamKept();
};

// Employment income 60,000; base CPP 2,796.75 on line
// 30800, EI 996.00 on line 31200; taxable and net income 59,435.00.
//   Part A: (59,435 - 53,268) = 6,167.00 x 7% = 431.69 + 2,130.72 = 2,562.41
//   Part B: 18,767 + 2,796.75 + 996.00 = 22,559.75 x 4% = 902.39 (902.39)
//   Part C: 2,562.41 - 902.39 = 1,660.02 Nunavut tax (T1 line 42800)
//   credits: 59,435 x 2% = 1,188.70; 1,660.02 - 1,188.70 = 471.32 left for the
//   political credit (none); 1,188.70 on T1 line 47900
void TestNunavutForms::employmentIncomeOfSixtyThousand()
{
    NunavutReturn r;
    r.income(59435.0, 59435.0);
    r.t1.fld_308 = 2796.75;
    r.t1.fld_312 = 996.00;
    r.calculate();
    TaxData_NU_Tax& f = r.nu428();
    QCOMPARE_MONEY(f.fld_t1_260_1, 59435.00);
    QCOMPARE_MONEY(f.fld_basic_inc, 53268.00);
    QCOMPARE(f.fld_rate.value(), 0.07);
    QCOMPARE_MONEY(f.fld_margin_inc, 6167.00);
    QCOMPARE_MONEY(f.fld_margin_tax, 431.69);
    QCOMPARE_MONEY(f.fld_base_tax, 2130.72);
    QCOMPARE_MONEY(f.fld_tax_inc_tax, 2562.41);
    QCOMPARE_MONEY(f.fld_base_amount, 18767.00);
    QCOMPARE_MONEY(f.fld_after_58230, 18767.00);
    QCOMPARE_MONEY(f.fld_cpp_emp, 2796.75);
    QCOMPARE_MONEY(f.fld_ei, 996.00);
    QCOMPARE_MONEY(f.fld_after_58305, 3792.75);
    QCOMPARE_MONEY(f.fld_b4_58360, 22559.75);
    QCOMPARE_MONEY(f.fld_5880, 22559.75);
    QCOMPARE_MONEY(f.fld_5884, 902.39);
    QCOMPARE_MONEY(f.fld_6150, 902.39);
    QCOMPARE_MONEY(f.fld_6151_after, 2562.41);
    QCOMPARE_MONEY(f.fld_after_6154, 902.39);
    QCOMPARE_MONEY(f.fld_before_AMT, 1660.02);
    QCOMPARE_MONEY(f.fld_NU_tax, 1660.02);
    QCOMPARE_MONEY(r.t1.fld_428, 1660.02);
    TaxData_NU_Credit& c = r.credits();
    QCOMPARE_MONEY(c.fld_adj_netinc, 59435.00);
    QCOMPARE_MONEY(c.fld_basic_credit, 1188.70);
    QCOMPARE_MONEY(c.fld_supple_credit, 0.0);
    QCOMPARE_MONEY(c.fld_63990, 1188.70);
    QCOMPARE_MONEY(c.fld_NU_Tax, 1660.02);
    QCOMPARE_MONEY(c.fld_temp_11, 471.32);
    QCOMPARE_MONEY(c.fld_polcredit, 0.0);
    QCOMPARE_MONEY(c.fld_NU_credit, 1188.70);
    QCOMPARE_MONEY(r.t1.fld_479, 1188.70);
    // A second pass gives the same lines.
    r.calculate();
    QCOMPARE_MONEY(r.t1.fld_428, 1660.02);
    QCOMPARE_MONEY(r.t1.fld_479, 1188.70);
}

void TestNunavutForms::taxOnTaxableIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("tax");
    QTest::newRow("first bracket") << 50000.0 << 2000.00;            // 50,000 x 4%
    QTest::newRow("at 53,268") << 53268.0 << 2130.72;                // 53,268 x 4%
    QTest::newRow("60,000") << 60000.0 << 2601.96;                   // 2,130.72 + 6,732 x 7% (471.24)
    QTest::newRow("at 106,537") << 106537.0 << 5859.55;              // 2,130.72 + 53,269 x 7% (3,728.83)
    QTest::newRow("at 173,205") << 173205.0 << 11859.67;             // 5,859.55 + 66,668 x 9% (6,000.12)
    QTest::newRow("200,000") << 200000.0 << 14941.10;                // 11,859.67 + 26,795 x 11.5% (3,081.43)
}

void TestNunavutForms::taxOnTaxableIncome()
{
    QFETCH(double, income);
    QFETCH(double, tax);
    NunavutReturn r;
    r.income(income, income);
    r.calculate();
    QCOMPARE_MONEY(r.nu428().fld_tax_inc_tax, tax);
}

// In Canada 183 of the 366 days: 18,767 / 366 x 183 = 9,383.50; young
// children and the basic amount follow those days, line 58230 too:
// 1 x 1,200 / 366 x 183 = 600.
void TestNunavutForms::basicAmountOverTheDaysInCanada()
{
    NunavutReturn r;
    r.income(30000.0, 30000.0);
    r.t1.m_residentDays = 183.0;
    r.addDependant(QDate(2022, 4, 1));
    r.calculate();
    QCOMPARE_MONEY(r.nu428().fld_base_amount, 9383.50);
    QCOMPARE_MONEY(r.nu428().fld_YoungChild_Amt, 600.00);
}

// Age amount at net income 50,000: 11,980 - 15% x (50,000 - 44,325) =
// 11,980 - 851.25 = 11,128.75. Spouse amount: base 18,767 less the spouse's
// net income of 5,000 = 13,767; a spouse's income of 20,000 gives 0, not less.
void TestNunavutForms::ageAndSpouseAmounts()
{
    NunavutReturn r;
    r.income(50000.0, 50000.0);
    r.t1.fld_DOB = QDate(1955, 3, 3);
    r.calculate();
    QCOMPARE_MONEY(r.nu428().fld_age_amount, 11128.75);

    r.t1.fld_nMaritalStatus = kMarried;
    r.t1.m_spouseNetIncome = 5000.0;
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = 1;
    r.sch5 = &sch5;
    r.before();
    QCOMPARE_MONEY(r.nu428().fld_spouse_baseamt, 18767.0);
    QCOMPARE_MONEY(r.nu428().fld_spouse_amount, 13767.0);
    r.t1.m_spouseNetIncome = 20000.0;
    r.before();
    QCOMPARE_MONEY(r.nu428().fld_spouse_amount, 0.0);
    // Single again: nothing is claimed and the claim is cleared.
    r.t1.fld_nMaritalStatus = kSingle;
    r.before();
    QVERIFY(!r.nu428().fld_bclaimspouseamount.isChecked());
    r.sch5 = nullptr;
    QCOMPARE_MONEY(r.nu428().fld_spouse_amount, 0.0);
}

// Line 58230: 1,200 for each child under 6 (born 2019 or later).
void TestNunavutForms::youngChildren_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("amount");
    QTest::newRow("counted") << false << 0.0 << int(PROV_NU) << 3.0 << 3600.0;       // 3 x 1,200
    QTest::newRow("count typed") << true << 1.0 << int(PROV_NU) << 1.0 << 1200.0;
    QTest::newRow("typed below 0") << true << -2.0 << int(PROV_NU) << 0.0 << 0.0;
    QTest::newRow("typed in part") << true << 2.5 << int(PROV_NU) << 2.0 << 2400.0;
    QTest::newRow("another province") << false << 0.0 << int(PROV_ON) << 0.0 << 0.0;
}

void TestNunavutForms::youngChildren()
{
    QFETCH(bool, overwrite);
    QFETCH(double, typed);
    QFETCH(int, province);
    QFETCH(double, count);
    QFETCH(double, amount);
    NunavutReturn r;
    r.income(40000.0, 40000.0);
    r.addDependant(QDate(2019, 1, 1));
    r.addDependant(QDate(2021, 6, 30));
    r.addDependant(QDate(2024, 2, 29));
    r.addDependant(QDate(2018, 12, 31));                // 6: not under 6
    r.addDependant(QDate(2022, 1, 1), 2);               // a parent's record, not a child
    r.setProvince(ENUMTYPE_PROVINCE(province));
    r.nu428().fld_YoungChild_Num_overwrite = overwrite ? 1 : 0;
    r.nu428().fld_YoungChild_Num = typed;
    r.calculate();
    QCOMPARE(r.nu428().fld_YoungChild_Num.value(), count);
    QCOMPARE_MONEY(r.nu428().fld_YoungChild_Amt, amount);
    QCOMPARE_MONEY(r.nu428().fld_after_58230, 18767.0 + amount);
}

// The medical expense threshold: the lesser of 2,759 and 3% of net income.
void TestNunavutForms::medicalThreshold_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("threePercent");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("allowed");
    QTest::newRow("50,000") << 50000.0 << 1000.0 << 1500.0 << 1500.0 << 0.0;
    QTest::newRow("100,000") << 100000.0 << 4000.0 << 3000.0 << 2759.0 << 1241.0;
    QTest::newRow("a loss") << -5000.0 << 300.0 << 0.0 << 0.0 << 300.0;
}

void TestNunavutForms::medicalThreshold()
{
    QFETCH(double, netIncome);
    QFETCH(double, expenses);
    QFETCH(double, threePercent);
    QFETCH(double, threshold);
    QFETCH(double, allowed);
    NunavutReturn r;
    r.income(std::max(0.0, netIncome), netIncome);
    r.t1.fld_33099 = expenses;
    r.t1.fld_33199 = 100.0;
    r.calculate();
    TaxData_NU_Tax& f = r.nu428();
    QCOMPARE_MONEY(f.fld_3PcntF23600, threePercent);
    QCOMPARE_MONEY(f.fld_after_5868, threshold);
    QCOMPARE_MONEY(f.fld_before_5872, allowed);
    QCOMPARE_MONEY(f.fld_5876, allowed + 100.0);
}

// Line 58440 is 15,973 with the claim ticked (an adult has no supplement), 0
// without it; line 31400 of 3,500 gives 2,000 on line 58360, 0 outside Nunavut.
void TestNunavutForms::disabilityAmountFollowsTheClaim()
{
    NunavutReturn r;
    r.income(40000.0, 40000.0);
    r.t1.fld_314 = 3500.0;
    r.calculate();
    QCOMPARE_MONEY(r.nu428().fld_disability, 0.0);
    QCOMPARE_MONEY(r.nu428().fld_pension_inc, 2000.0);
    r.nu428().fld_5844.fld_ws5844_claim = 1;
    r.calculate();
    QCOMPARE_MONEY(r.nu428().fld_disability, 15973.0);
    r.setProvince(PROV_ON);
    r.calculate();
    QCOMPARE_MONEY(r.nu428().fld_pension_inc, 0.0);
}

// Nunavut tax on page 3: 500 of tax with the firefighters' box ticked:
// line 65 is 703 and the Nunavut tax 0; the box is cleared outside Nunavut.
void TestNunavutForms::volunteerFirefighterCredit()
{
    TaxData_NU_Tax f;
    f.setMainTaxProvince(PROV_NU);
    f.fld_minimum_tax_after = 500.0;
    f.fld_claim_6229 = 1;
    f.CalculateTax();
    QCOMPARE_MONEY(f.fld_b4_6229, 500.0);
    QCOMPARE_MONEY(f.fld_6229, 703.0);
    QCOMPARE_MONEY(f.fld_NU_tax, 0.0);
    f.fld_minimum_tax_after = 1000.0;
    f.fld_foreign_credit = 150.0;
    f.CalculateTax();
    QCOMPARE_MONEY(f.fld_b4_6229, 850.0);
    QCOMPARE_MONEY(f.fld_NU_tax, 147.0);  // 850 - 703
    f.setMainTaxProvince(PROV_ON);
    f.CalculateTax();
    QVERIFY(!f.fld_claim_6229.isChecked());
    QCOMPARE_MONEY(f.fld_6229, 0.0);
    QCOMPARE_MONEY(f.fld_NU_tax, 850.0);
}

// Every filing line is written, in whole dollars but for the contributions,
// premiums and three Part C lines (with their cents) and the count of 63710.
void TestNunavutForms::filingLinesInDollarsCentsAndCount()
{
    NunavutReturn r;
    r.income(59435.0, 59435.0);
    r.t1.fld_308 = 2796.75;
    r.t1.fld_312 = 996.00;
    r.addDependant(QDate(2020, 1, 1));
    r.addDependant(QDate(2023, 1, 1));
    r.calculate();
    NetfileGenObjParamStru block;
    r.nu428().WriteNetfile(0, block);
    QCOMPARE(block.valueOf(58040), CString("18767"));
    QCOMPARE(block.valueOf(63710), CString("2"));
    QCOMPARE(block.valueOf(58230), CString("2400"));
    QCOMPARE(block.valueOf(58240), CString("2796.75"));
    QCOMPARE(block.valueOf(58300), CString("996.00"));
    QCOMPARE(block.valueOf(58800), CString("24959"));   // 22,559.75 + 2,400 = 24,959.75, the cents dropped
    QCOMPARE(block.valueOf(58840), CString("998"));     // 24,959.75 x 4% = 998.39
    QVERIFY(!block.has(62290));                         // nothing claimed: not written
}

// Cost of living credit: 2% of the adjusted net income, at most 1,500; with the
// box ticked the supplement is 2% of what passes 60,000, at most 255.12.
void TestNunavutForms::costOfLivingCredit_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<bool>("supplement");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("line13");
    QTest::addColumn<double>("line14");
    QTest::newRow("50,000") << 50000.0 << false << 1000.0 << 0.0 << 1000.0;
    QTest::newRow("70,000 ticked") << 70000.0 << true << 1400.0 << 200.0 << 1600.0;    // 10,000 x 2%
    QTest::newRow("80,000 ticked") << 80000.0 << true << 1500.0 << 255.12 << 1755.12;  // 400 capped
    QTest::newRow("80,000 not ticked") << 80000.0 << false << 1500.0 << 0.0 << 1500.0;
    QTest::newRow("55,000 ticked") << 55000.0 << true << 1100.0 << 0.0 << 1100.0;
}

void TestNunavutForms::costOfLivingCredit()
{
    QFETCH(double, netIncome);
    QFETCH(bool, supplement);
    QFETCH(double, basic);
    QFETCH(double, line13);
    QFETCH(double, line14);
    TaxData_NU_Credit c;
    c.setMainTaxProvince(PROV_NU);
    c.fld_Line236T1 = netIncome;
    c.fld_ApplyF6394 = supplement ? 1 : 0;
    c.fld_NU_Tax = 10000.0;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_basic_credit, basic);
    QCOMPARE_MONEY(c.fld_supple_credit, line13);
    QCOMPARE_MONEY(c.fld_63990, line14);
    QCOMPARE_MONEY(c.fld_NU_credit, line14);
}

// Political contributions: all of the first 100, half of the rest, at most 500;
// the credit is limited by the Nunavut tax the cost of living credit leaves.
void TestNunavutForms::politicalContributionCredit_data()
{
    QTest::addColumn<double>("contributed");
    QTest::addColumn<double>("nunavutTax");
    QTest::addColumn<double>("line16");
    QTest::addColumn<double>("line22");
    QTest::addColumn<double>("line24");
    QTest::addColumn<double>("line26");
    QTest::addColumn<double>("line20");
    QTest::newRow("50") << 50.0 << 3000.0 << 50.0 << 0.0 << 0.0 << 0.0 << 50.0;
    QTest::newRow("300") << 300.0 << 3000.0 << 200.0 << 300.0 << 200.0 << 100.0 << 200.0;   // 100 + 200 / 2
    QTest::newRow("exactly 900") << 900.0 << 3000.0 << 500.0 << 900.0 << 800.0 << 400.0 << 500.0;
    QTest::newRow("1,200") << 1200.0 << 3000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 500.0;
    QTest::newRow("negative") << -20.0 << 3000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // Tax 1,200 less the cost of living credit 1,000 leaves 200 for the credit.
    QTest::newRow("limited by the tax") << 900.0 << 1200.0 << 500.0 << 900.0 << 800.0 << 400.0 << 200.0;
    // Tax 300 with 1,000 of cost of living credit leaves nothing.
    QTest::newRow("no tax left") << 300.0 << 300.0 << 200.0 << 300.0 << 200.0 << 100.0 << 0.0;
}

void TestNunavutForms::politicalContributionCredit()
{
    QFETCH(double, contributed);
    QFETCH(double, nunavutTax);
    QFETCH(double, line16);
    QFETCH(double, line22);
    QFETCH(double, line24);
    QFETCH(double, line26);
    QFETCH(double, line20);
    TaxData_NU_Credit c;
    c.setMainTaxProvince(PROV_NU);
    c.fld_Line236T1 = 50000.0;  // cost of living credit 1,000
    c.fld_63991 = contributed;
    c.fld_NU_Tax = nunavutTax;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_63991, std::max(0.0, contributed));
    QCOMPARE_MONEY(c.fld_temp_8, line16);
    QCOMPARE_MONEY(c.fld_Pol4, line16);
    QCOMPARE_MONEY(c.fld_Pol1, line22);
    QCOMPARE_MONEY(c.fld_Pol2, line24);
    QCOMPARE_MONEY(c.fld_Pol3, line26);
    QCOMPARE_MONEY(c.fld_temp_11, std::max(0.0, nunavutTax - 1000.0));
    QCOMPARE_MONEY(c.fld_polcredit, line20);
    QCOMPARE_MONEY(c.fld_NU_credit, 1000.0 + line20);
}

// Bankrupt: line 4 becomes 0 and nothing of the cost of living credit is
// claimed, though line 8 shows the basic credit. Outside Nunavut lines 3 to 14
// are 0; the political credit is still worked out against the tax.
void TestNunavutForms::creditsOfABankruptOrAnotherProvince()
{
    TaxData_NU_Credit c;
    c.setMainTaxProvince(PROV_NU);
    c.fld_Line236T1 = 70000.0;
    c.fld_6054 = 5000.0;
    c.fld_ApplyF6394 = 1;
    c.fld_63991 = 100.0;
    c.fld_NU_Tax = 2000.0;
    c.m_bBankrupt = true;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_6054, 0.0);
    QCOMPARE_MONEY(c.fld_adj_netinc, 70000.0);
    QCOMPARE_MONEY(c.fld_basic_credit, 1400.0);
    QCOMPARE_MONEY(c.fld_supple_credit, 0.0);
    QCOMPARE_MONEY(c.fld_63990, 0.0);
    QCOMPARE_MONEY(c.fld_polcredit, 100.0);
    QCOMPARE_MONEY(c.fld_NU_credit, 100.0);

    c.m_bBankrupt = false;
    c.fld_6054 = 5000.0;
    c.setMainTaxProvince(PROV_ON);
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_temp_3, 0.0);
    QCOMPARE_MONEY(c.fld_6054, 0.0);
    QCOMPARE_MONEY(c.fld_adj_netinc, 0.0);
    QCOMPARE_MONEY(c.fld_basic_credit, 0.0);
    QCOMPARE_MONEY(c.fld_63990, 0.0);
    QCOMPARE_MONEY(c.fld_polcredit, 100.0);
}

void TestNunavutForms::creditsFilingLines()
{
    TaxData_NU_Credit c;
    c.setMainTaxProvince(PROV_NU);
    c.fld_Line236T1 = 90000.0;
    c.fld_6054 = 1234.56;
    c.fld_ApplyF6394 = 1;
    c.fld_63991 = 250.0;
    c.fld_NU_Tax = 5000.0;
    c.Calculate01();
    NetfileGenObjParamStru block;
    c.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(62450), CString("1234"));  // 1,234.56: the cents dropped
    QCOMPARE(block.valueOf(63940), CString("255.12"));
    QCOMPARE(block.valueOf(63990), CString("1755.12"));
    QCOMPARE(block.valueOf(63991), CString("250"));
}

// Not coupled: the spouse is 70 with net and taxable income
// of 50,000; the spouse's 58040 of 18,767 and line 24 of 3,000 are typed.
//   line 2: 11,980 - 15% x (50,000 - 44,325) = 11,128.75; line 6 = 11,128.75
//   line 7: 50,000 (not above 53,268); line 11: 21,767; line 12: 28,233
//   line 13: 11,128.75 - 28,233 -> 0
void TestNunavutForms::schedule2Lines()
{
    NunavutReturn r({kNU428, kCredits, kSch2});
    r.income(60000.0, 60000.0);
    r.t1.fld_nMaritalStatus = kMarried;
    r.t1.fld_DOBSpouse = QDate(1954, 2, 2);
    r.t1.m_spouseNetIncome = 50000.0;
    r.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 50000.0;
    TaxData_NU_Sch2& s = r.s2();
    s.fld_SpF58040 = 18767.0;
    s.fld_SpLine24 = 3000.0;
    r.calculate();
    QVERIFY(s.m_bCanClaim);
    QCOMPARE_MONEY(s.fld_1, 11128.75);
    QCOMPARE_MONEY(s.fld_5, 11128.75);
    QCOMPARE_MONEY(s.fld_SpTaxInc, 50000.0);
    QCOMPARE_MONEY(s.fld_SpF26000, 2000.0);        // 50,000 x 4%
    QCOMPARE_MONEY(s.fld_b4F59120, 21767.0);
    QCOMPARE_MONEY(s.fld_59120, 28233.0);
    QCOMPARE_MONEY(s.fld_result, 0.0);
    QCOMPARE_MONEY(r.nu428().fld_spouse_transfer, 0.0);

    // The spouse's taxable income of 60,000: line 7 = 2,601.96 / 4% = 65,049;
    // line 12 = 65,049 - 21,767 = 43,282.
    r.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 60000.0;
    r.calculate();
    QCOMPARE_MONEY(s.fld_SpF26000, 2601.96);
    QCOMPARE_MONEY(s.fld_SpTaxInc, 65049.0);
    QCOMPARE_MONEY(s.fld_59120, 43282.0);
}

// Not coupled: line 2 is the age amount worked from the spouse's net income, or
// with "overwrite" a typed amount no higher; the box is cleared when the
// spouse's age amount may not be typed.
void TestNunavutForms::schedule2AgeAmount()
{
    TaxData_NU_Sch2 s;
    s.m_bCanClaim = true;
    s.m_dSpouseAgeAmount = 7500.0;
    s.fld_1 = 9000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 7500.0);
    s.fld_overwrite_5902 = 1;
    s.fld_1 = 9000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 7500.0);
    s.fld_1 = 5000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 5000.0);
    s.fld_1 = -50.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 0.0);
    // Coupled: line 2 is what the spouse's return gave, ticked or not.
    s.setCoupledReturn(true);
    s.fld_1 = 4321.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 4321.0);
}

void TestNunavutForms::schedule2Limits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("spouse18");
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<double>("kept");
    QTest::newRow("line 1 below 0") << "fld_5900" << -600.0 << true << false << 0.0;
    QTest::newRow("line 1 not coupled") << "fld_5900" << 2400.0 << true << false << 2400.0;
    QTest::newRow("line 1 above the spouse's") << "fld_5900" << 2400.0 << true << true << 1200.0;
    QTest::newRow("pension 2,500") << "fld_2" << 2500.0 << true << false << 2000.0;
    QTest::newRow("pension -10") << "fld_2" << -10.0 << true << false << 0.0;
    QTest::newRow("disability, spouse 18") << "fld_3" << 20000.0 << true << false << 15973.0;
    QTest::newRow("disability, spouse under 18") << "fld_3" << 20000.0 << false << false << 20000.0;
    QTest::newRow("disability above 21,731") << "fld_3" << 25000.0 << false << false << 21731.0;
    QTest::newRow("tuition 6,000") << "fld_4" << 6000.0 << true << false << 5000.0;
}

void TestNunavutForms::schedule2Limits()
{
    QFETCH(QString, line);
    QFETCH(double, typed);
    QFETCH(bool, spouse18);
    QFETCH(bool, coupled);
    QFETCH(double, kept);
    TaxData_NU_Sch2 s;
    s.m_bCanClaim = true;
    s.m_bSpouseAge18 = spouse18;
    s.setCoupledReturn(coupled);
    s.m_dSpouseYoungChildAmount = 1200.0;
    auto* field = dynamic_cast<CFloatField*>(s.findField(line));
    QVERIFY(field);
    *field = typed;
    s.Calculate01();
    QCOMPARE_MONEY(field->value(), kept);
    QCOMPARE_MONEY(s.fld_5, kept);
    QCOMPARE_MONEY(s.fld_result, kept);
}

// A person who cannot claim the schedule gets 0 on lines 1 to
// 7 and 11 to 13 (lines 8 to 10 keep their amounts), no warning and no filing.
void TestNunavutForms::schedule2WithoutAClaimWarnsAndFilesNothing()
{
    TaxData_NU_Sch2 s;
    s.m_bCanClaim = false;
    s.fld_5900 = 1200.0;
    s.fld_2 = 2000.0;
    s.fld_SpTaxInc = 30000.0;
    s.fld_SpF58040 = 18767.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_5900, 0.0);
    QCOMPARE_MONEY(s.fld_2, 0.0);
    QCOMPARE_MONEY(s.fld_SpTaxInc, 0.0);
    QCOMPARE_MONEY(s.fld_59120, 0.0);
    QCOMPARE_MONEY(s.fld_SpF58040, 18767.0);
    std::list<CString> warnings;
    s.Warning(warnings);
    QVERIFY(warnings.empty());
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
}

// Line 12 of 0.004 (held as 0.00) is zero and asks for a confirmation; 0.01 is not. The
// filing writes line 12 through the writer that files a positive amount below
// a dollar as 1.
void TestNunavutForms::schedule2WarningAndFiling()
{
    TaxData_NU_Sch2 s;
    s.m_bCanClaim = true;
    s.fld_59120 = 0.004;
    std::list<CString> warnings;
    s.Warning(warnings);
    QCOMPARE(warnings, std::list<CString>{CString(
        "Please confirm field 59120 of Provincial (Nunavut) Schedule 2, Spouse Adjusted Taxable Income, is zero.")});
    warnings.clear();
    s.fld_59120 = 0.01;
    s.Warning(warnings);
    QVERIFY(warnings.empty());

    s.fld_5900 = 1200.0;
    s.fld_1 = 2000.0;
    s.fld_2 = 1500.0;
    s.fld_3 = 3000.0;
    s.fld_4 = 4000.0;
    s.fld_59120 = 0.4;
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(59000), CString("1200"));
    QCOMPARE(block.valueOf(59020), CString("2000"));
    QCOMPARE(block.valueOf(59050), CString("1500"));
    QCOMPARE(block.valueOf(59070), CString("3000"));
    QCOMPARE(block.valueOf(59090), CString("4000"));
    QCOMPARE(block.valueOf(59120), CString("1"));
}

// Months of 14 and -2 become 12 and 0: line 3 = 12 x 120 = 1,440, line 4 =
// 12 x 20 = 240, line 5 = 1,680; the textbook months follow whatever was typed.
void TestNunavutForms::schedule11Months()
{
    TaxData_NU_Sch11 s;
    s.fld_ColB_Edu_Month = 14.0;
    s.fld_ColC_Edu_Month = -2.0;
    s.fld_ColB_Txt_Month = 3.0;
    s.fld_ColC_Txt_Month = 7.0;
    s.Calculate01();
    QCOMPARE(s.fld_ColB_Edu_Month.value(), 12.0);
    QCOMPARE(s.fld_ColC_Edu_Month.value(), 0.0);
    QCOMPARE(s.fld_ColB_Txt_Month.value(), 12.0);
    QCOMPARE(s.fld_ColC_Txt_Month.value(), 0.0);
    QCOMPARE_MONEY(s.fld_ColB_Edu, 1440.0);
    QCOMPARE_MONEY(s.fld_ColB_Txt, 240.0);
    QCOMPARE_MONEY(s.fld_5916, 1680.0);
    QCOMPARE_MONEY(s.fld_5918, 0.0);
    // Part-time 8 and full-time 7 are 15 months in all: the check reports them.
    s.fld_ColB_Edu_Month = 8.0;
    s.fld_ColC_Edu_Month = 7.0;
    s.Calculate01();
    std::list<CString> messages;
    QCOMPARE(s.Validate(0, messages), 1);
    QCOMPARE(messages.front(), CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
}

// With box 32005, 4 part-time and 9 full-time months move to
// full time as 12 months at the most (not 13): line 6 = 12 x 400 = 4,800, line
// 7 = 12 x 65 = 780, line 8 = 5,580; nothing above 12 is claimed or reported.
void TestNunavutForms::schedule11MovedMonthsStayWithinTwelve()
{
    TaxData_NU_Sch11 s;
    s.m_bTicked32005 = true;
    s.fld_ColB_Edu_Month = 4.0;
    s.fld_ColC_Edu_Month = 9.0;
    s.Calculate01();
    QCOMPARE(s.fld_ColB_Edu_Month.value(), 0.0);
    QCOMPARE(s.fld_ColC_Edu_Month.value(), 12.0);
    QCOMPARE_MONEY(s.fld_5916, 0.0);
    QCOMPARE_MONEY(s.fld_ColC_Edu, 4800.0);
    QCOMPARE_MONEY(s.fld_ColC_Txt, 780.0);
    QCOMPARE_MONEY(s.fld_5918, 5580.0);
    std::list<CString> messages;
    QCOMPARE(s.Validate(0, messages), 0);
}

// Line 1 = 3,000 unused, this year's tuition 6,000, limiting income 10,000 and
// 8,000 of other credits:
//   13: 2,000; 14: min(3,000, 2,000) = 2,000; 15: 0; 16: min(6,000, 0) = 0;
//   17: 2,000; 18: 9,000; 19: 2,000; 20: 7,000; 21: min(6,000, 5,000) = 5,000;
//   22: 0; 23: 5,000; a transfer of 6,000 typed is allowed 5,000 (and stays
//   typed); 25 = 7,000 - 5,000.
void TestNunavutForms::schedule11ClaimAndCarryForward()
{
    TaxData_NU_Sch11 s;
    s.fld_1 = 3000.0;
    s.fld_2 = 6000.0;
    s.fld_7 = 10000.0;
    s.fld_8 = 8000.0;
    s.fld_20_request = 6000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_5, 6000.0);
    QCOMPARE_MONEY(s.fld_6, 9000.0);
    QCOMPARE_MONEY(s.fld_9, 2000.0);
    QCOMPARE_MONEY(s.fld_10, 2000.0);
    QCOMPARE_MONEY(s.fld_11, 0.0);
    QCOMPARE_MONEY(s.fld_12, 0.0);
    QCOMPARE_MONEY(s.fld_13, 2000.0);
    QCOMPARE_MONEY(s.fld_16, 7000.0);
    QCOMPARE_MONEY(s.fld_17, 5000.0);
    QCOMPARE_MONEY(s.fld_19, 5000.0);
    QCOMPARE_MONEY(s.fld_20, 5000.0);
    QCOMPARE_MONEY(s.fld_20_request, 6000.0);
    QCOMPARE_MONEY(s.fld_21, 2000.0);
    s.fld_20_request = -5.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_20, 0.0);
    QCOMPARE_MONEY(s.fld_21, 7000.0);
}

void TestNunavutForms::schedule11ImportAndFiling()
{
    TaxData_NU_Sch11 s;
    s.fld_21 = 0.004;  // held as 0.00
    QVERIFY(!s.ShouldBeImported(0, PROV_NU));
    s.fld_21 = 0.01;
    QVERIFY(s.ShouldBeImported(0, PROV_NU));
    s.fld_1 = 100.0;
    s.fld_21 = 2500.0;
    s.ChangeToNewYearData(false);
    QCOMPARE_MONEY(s.fld_1, 2500.0);
    s.fld_1 = 100.0;
    s.fld_21 = 2500.0;
    s.ChangeToNewYearData(true);
    QCOMPARE_MONEY(s.fld_1, 100.0);

    TaxData_NU_Sch11 f;
    f.fld_2 = 1000.0;
    f.fld_ColB_Edu_Month = 2.0;
    f.fld_ColC_Edu_Month = 3.0;
    f.fld_7 = 1000.0;
    f.fld_20_request = 400.0;
    f.Calculate01();
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(59140), CString("1000"));
    QCOMPARE(block.valueOf(59160), CString("280"));   // 2 x 140
    QCOMPARE(block.valueOf(59180), CString("1395"));  // 3 x 465
    QCOMPARE(block.valueOf(59200), CString("400"));   // within 2,675 - 1,000 = 1,675
}

// T1317 by hand: non-beneficiary direct costs 10,000, indirect base 5,000
// (500 allowed at 10%), assistance 1,000: 9,500 x 30% = 2,850; beneficiary
// direct costs 4,000 x 50% = 2,000; together 4,850, limited by the
// certificate, then shared.
void TestNunavutForms::t1317TrainingCredit_data()
{
    QTest::addColumn<double>("assistance");
    QTest::addColumn<double>("certificate");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("nonBeneficiary");
    QTest::addColumn<double>("trainingCredit");
    QTest::addColumn<double>("claimed");
    QTest::newRow("both columns within the certificate") << 1000.0 << 10000.0 << 100.0 << 2850.0 << 4850.0 << 4850.0;
    QTest::newRow("certificate of 4,000, half shared") << 1000.0 << 4000.0 << 50.0 << 2850.0 << 4000.0 << 2000.0;
    QTest::newRow("assistance above the costs") << 20000.0 << 10000.0 << 100.0 << 0.0 << 2000.0 << 2000.0;
    QTest::newRow("share of 150 counts as 100") << 1000.0 << 10000.0 << 150.0 << 2850.0 << 4850.0 << 4850.0;
    QTest::newRow("share of -5 counts as 0") << 1000.0 << 10000.0 << -5.0 << 2850.0 << 4850.0 << 0.0;
    QTest::newRow("certificate of 0") << 1000.0 << 0.0 << 100.0 << 2850.0 << 0.0 << 0.0;
}

void TestNunavutForms::t1317TrainingCredit()
{
    QFETCH(double, assistance);
    QFETCH(double, certificate);
    QFETCH(double, share);
    QFETCH(double, nonBeneficiary);
    QFETCH(double, trainingCredit);
    QFETCH(double, claimed);
    CTaxData_T1317 f;
    QCOMPARE(f.fld_share.value(), 100.0);
    f.m_nonBeneficiary.directcost = 10000.0;
    f.m_nonBeneficiary.indirect = 5000.0;
    f.m_nonBeneficiary.assist = assistance;
    f.m_beneficiary.directcost = 4000.0;
    f.fld_creditcert = certificate;
    f.fld_share = share;
    f.Calculate();
    QCOMPARE_MONEY(f.m_nonBeneficiary.indirectcost, 500.0);
    QCOMPARE_MONEY(f.m_nonBeneficiary.totalcost, 10500.0);
    QCOMPARE_MONEY(f.m_nonBeneficiary.credit, nonBeneficiary);
    QCOMPARE_MONEY(f.m_beneficiary.credit, 2000.0);
    QCOMPARE_MONEY(f.fld_traincredit, trainingCredit);
    QCOMPARE_MONEY(f.fld_final, claimed);
}

// A T1317 keeps its stored names and its stream, field for field, as return
// files of earlier versions hold them: each field given its own value by name
// streams to the same bytes.
void TestNunavutForms::t1317StreamKept()
{
    const QStringList names = {
        "fld_name", "fld_SinNum", "fld_Addr", "fld_BusiName",
        "fld_nonben_directcost", "fld_nonben_indirect", "fld_nonben_rate1", "fld_nonben_indirectcost",
        "fld_nonben_totalcost", "fld_nonben_assist", "fld_nonben_afterassist", "fld_nonben_rate2",
        "fld_nonben_trainexp",
        "fld_ben_directcost", "fld_ben_indirect", "fld_ben_rate1", "fld_ben_indirectcost",
        "fld_ben_totalcost", "fld_ben_assist", "fld_ben_afterassist", "fld_ben_rate2", "fld_ben_trainexp",
        "fld_nonben_credit", "fld_ben_credit", "fld_maxcredit", "fld_creditcert", "fld_traincredit",
        "fld_share", "fld_final"};
    CTaxData_T1317 f;
    QStringList stored;
    for (const CField* field : f.fields())
        stored << field->name();
    QCOMPARE(stored, names);
    QMap<QString, QString> values;
    for (int i = 0; i < names.size(); ++i)
        values[names[i]] = i < 4 ? QStringLiteral("text %1").arg(i) : QString::number(i * 1.25, 'f', 2);
    f.readFromStringMap(values);
    QByteArray bytes;
    {
        MyDataStream out(&bytes);
        f.Serialize(66104, gSerializeKey, out);
    }
    // The four texts, then the 25 amounts as big-endian doubles, 1.25 apart.
    const QByteArray expected = QByteArray(
                               "00000006746578742030000000067465787420310000000674657874203200000006746578742033"
                               "40140000000000004019000000000000401e00000000000040218000000000004024000000000000"
                               "40268000000000004029000000000000402b800000000000402e0000000000004030400000000000"
                               "40318000000000004032c00000000000403400000000000040354000000000004036800000000000"
                               "4037c000000000004039000000000000403a400000000000403b800000000000403cc00000000000"
                               "403e000000000000403f40000000000040404000000000004040e000000000004041800000000000");
    QCOMPARE(bytes.toHex(), expected);
}

QTEST_GUILESS_MAIN(TestNunavutForms)
#include "tst_nunavut_forms.moc"
