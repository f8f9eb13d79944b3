// BC479 and the British Columbia credit forms worked by hand from the 2024
// figures (BritishColumbiaFigures.h).
#include "BCTestSupport.h"
#include "CTaxData_BCFIN_542.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "FileVersions.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"

using namespace BCTest;

namespace {

const CString kNotResident("This tax form or schedule can not be used if the tax payer's year end residence is not B.C.");

QByteArray store(CTaxData_Form& form, unsigned version = kCurrentFileVersion)
{
    QByteArray bytes;
    MyDataStream out(&bytes);
    form.Serialize(version, gSerializeKey, out);
    return bytes;
}

void load(CTaxData_Form& form, const QByteArray& bytes, unsigned version = kCurrentFileVersion)
{
    MyDataStream in(bytes);
    form.Serialize(version, gSerializeKey, in);
}

} // namespace

class TestBCCredits : public QObject
{
    Q_OBJECT
private slots:
    void singleRenterAt30000();
    void coupleSalesTaxCredit();
    void nonResidentSpouseGetsNoSpouseCredit();
    void whoMayClaimTheHouseholdCredits_data();
    void whoMayClaimTheHouseholdCredits();
    void renterCredit_data();
    void renterCredit();
    void homeRenovationThroughSchedule12();
    void ventureCapitalAndMining();
    void outsideBritishColumbia();
    void certificateChecks_data();
    void certificateChecks();
    void employerAndShipbuildingNotBoth();
    void filingLines();
    void schedule12();
    void trainingCreditForIndividuals();
    void trainingPartThreeOffKeepsTheGrant();
    void employerTrainingCredit();
    void employerTrainingFromOlderFiles();
    void shipbuildingCredit();
    void creditFormsCheckResidence();
    void miningFlowThroughCredit();
    void miningCreditReducesBritishColumbiaTax();
    void miningCreditNewYear();
    void cleanBuildingsCredit();
    void loggingTaxFormKeptAsStored();
};

// Single, adjusted net income 30,000, sales tax credit claimed, 12 months of rent:
//   line 7 15,000; line 8 15,000; line 12 2% = 300; line 13 75 - 300: 0
//   renter's credit: 30,000 is below 63,000: 400; line 42 = 400 on line 47900
void TestBCCredits::singleRenterAt30000()
{
    BCReturn r;
    r.income(30000.0, 30000.0);
    r.bc479().fld_bClaimSaleTaxCredit = 1;
    r.bc479().fld_Rent[0].months = 12.0;
    r.calculate();
    TaxData_BC_Credit& c = r.bc479();
    QCOMPARE_MONEY(c.fld_after_adjusted_family_inc, 15000.0);
    QCOMPARE_MONEY(c.fld_inc_forsalecredit, 15000.0);
    QCOMPARE_MONEY(c.fld_b4_salestc, 300.0);
    QCOMPARE_MONEY(c.fld_saletc, 0.0);
    QCOMPARE_MONEY(c.fld_60576, 400.0);
    QCOMPARE_MONEY(c.fld_bc_credit, 400.0);
    QCOMPARE_MONEY(r.t1.fld_479, 400.0);
}

// Couple, 12,000 and 8,000: adjusted family income 20,000 less 18,000 = 2,000;
// 2% = 40; 75 + 75 - 40 = 110.
void TestBCCredits::coupleSalesTaxCredit()
{
    BCReturn r;
    r.t1.fld_nMaritalStatus = 0;
    r.t1.m_spouseNetIncome = 8000.0;
    r.income(12000.0, 12000.0);
    r.bc479().fld_bClaimSaleTaxCredit = 1;
    r.calculate();
    TaxData_BC_Credit& c = r.bc479();
    QCOMPARE_MONEY(c.fld_adjusted_family_inc, 20000.0);
    QCOMPARE_MONEY(c.fld_inc_forsalecredit, 2000.0);
    QCOMPARE_MONEY(c.fld_6035, 75.0);
    QCOMPARE_MONEY(c.fld_b4_salestc, 40.0);
    QCOMPARE_MONEY(c.fld_saletc, 110.0);
    QCOMPARE_MONEY(r.t1.fld_479, 110.0);
}

void TestBCCredits::nonResidentSpouseGetsNoSpouseCredit()
{
    BCReturn r;
    r.t1.fld_nMaritalStatus = 0;
    r.t1.fld_bSpouseNonResident = 1;
    r.t1.fld_SpouseUUCB = 500.0;
    r.t1.fld_SpouseUCCBRepayment = 200.0;
    r.income(12000.0, 12000.0);
    r.bc479().fld_bClaimSaleTaxCredit = 1;
    r.calculate();
    TaxData_BC_Credit& c = r.bc479();
    QVERIFY(c.fld_bCannotClaimSpouseCredit.isChecked());
    QCOMPARE_MONEY(c.fld_6035, 0.0);
    QCOMPARE_MONEY(c.fld_after_6035, 75.0);
    QCOMPARE_MONEY(c.fld_spouse_UCCB, 0.0);
    QCOMPARE_MONEY(c.fld_spouse_t1_213, 0.0);
}

// The 2024 BC479: the sales tax and renter's credits are for a person 19 or
// older, or with a spouse, or a parent. Income 10,000 (nothing above 15,000),
// 12 months of rent: 75 and 400, or neither.
void TestBCCredits::whoMayClaimTheHouseholdCredits_data()
{
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<bool>("son");
    QTest::addColumn<bool>("mayClaim");
    QTest::newRow("19") << 2005 << false << false << true;
    QTest::newRow("18, alone") << 2006 << false << false << false;
    QTest::newRow("17 with a spouse") << 2007 << true << false << true;
    QTest::newRow("16, a parent") << 2008 << false << true << true;
    QTest::newRow("13, alone") << 2011 << false << false << false;
}

void TestBCCredits::whoMayClaimTheHouseholdCredits()
{
    QFETCH(int, birthYear);
    QFETCH(bool, spouse);
    QFETCH(bool, son);
    QFETCH(bool, mayClaim);
    BCReturn r;
    r.t1.fld_DOB = QDate(birthYear, 2, 1);
    if (spouse)
        r.t1.fld_nMaritalStatus = 0;
    if (son) {
        r.dependants.AllocData(1);
        r.dependants.dependant(1)->setFirstName("Tam");
        r.dependants.dependant(1)->relationship = 0;
        r.dependants.dependant(1)->birthDate = QDate(2023, 6, 1);
    }
    r.income(10000.0, 10000.0);
    r.bc479().fld_bClaimSaleTaxCredit = 1;
    r.bc479().fld_Rent[1].months = 12.0;
    r.calculate();
    TaxData_BC_Credit& c = r.bc479();
    QCOMPARE(c.fld_bClaimSaleTaxCredit.isChecked(), mayClaim);
    QCOMPARE_MONEY(c.fld_6033, mayClaim ? 75.0 : 0.0);
    QCOMPARE_MONEY(c.fld_60576, mayClaim ? 400.0 : 0.0);
}

// Six months or more: 400 less 2% of the income above 63,000.
//   4 + 1 months: none, line 34 cleared; 6 months at 73,000: 400 - 200 = 200;
//   at 83,000: 400 - 400 = 0; 8 + 8 months count 12; deceased: none.
void TestBCCredits::renterCredit_data()
{
    QTest::addColumn<double>("months1");
    QTest::addColumn<double>("months2");
    QTest::addColumn<double>("income");
    QTest::addColumn<bool>("deceased");
    QTest::addColumn<double>("line34");
    QTest::addColumn<double>("credit");
    QTest::newRow("5 months") << 4.0 << 1.0 << 30000.0 << false << 0.0 << 0.0;
    QTest::newRow("73,000") << 6.0 << 0.0 << 73000.0 << false << 6.0 << 200.0;
    QTest::newRow("83,000") << 6.0 << 0.0 << 83000.0 << false << 6.0 << 0.0;
    QTest::newRow("16 months") << 8.0 << 8.0 << 30000.0 << false << 12.0 << 400.0;
    QTest::newRow("deceased") << 12.0 << 0.0 << 30000.0 << true << 0.0 << 0.0;
}

void TestBCCredits::renterCredit()
{
    QFETCH(double, months1);
    QFETCH(double, months2);
    QFETCH(double, income);
    QFETCH(bool, deceased);
    QFETCH(double, line34);
    QFETCH(double, credit);
    BCReturn r;
    r.income(income, income);
    if (deceased)
        r.t1.fld_DOD = QDate(2024, 11, 1);
    r.bc479().fld_Rent[0].months = months1;
    r.bc479().fld_Rent[2].months = months2;
    r.calculate();
    QCOMPARE_MONEY(r.bc479().fld_60575, line34);
    QCOMPARE_MONEY(r.bc479().fld_60576, credit);
}

// Schedule 12's line 5 is BC479 line 60480: 12,000 of expenses count 10,000
// and give 1,000; 8,000 gives 800; without the schedule, nothing.
void TestBCCredits::homeRenovationThroughSchedule12()
{
    BCReturn r({41, 42, 143});
    r.income(50000.0, 50000.0);
    TaxData_BC_Sch12* s = r.manager.bcSch12();
    s->fld_Rows[0].amount = 12000.0;
    r.calculate();
    QCOMPARE_MONEY(r.bc479().fld_6048, 10000.0);
    QCOMPARE_MONEY(r.bc479().fld_6048_credit, 1000.0);
    s->fld_Rows[0].amount = 8000.0;
    r.calculate();
    QCOMPARE_MONEY(r.bc479().fld_6048_credit, 800.0);
    QCOMPARE_MONEY(r.t1.fld_479, 800.0);

    BCReturn without;
    without.bc479().fld_6048 = 5000.0;
    without.calculate();
    QCOMPARE_MONEY(without.bc479().fld_6048, 0.0);
}

// Venture capital 100,000 + 30,000 + 5,000 is limited to 120,000; mining line
// 24 of 500 is above line 23 of 300: reported before, limited by the calculation.
void TestBCCredits::ventureCapitalAndMining()
{
    BCReturn r;
    TaxData_BC_Credit& c = r.bc479();
    c.fld_UnusedVC = 100000.0;
    c.fld_60490 = 30000.0;
    c.fld_60491 = "123456789";
    c.fld_60495 = 5000.0;
    c.fld_60496 = "987654321";
    c.fld_6051 = 300.0;
    c.fld_6053 = 500.0;
    std::list<CString> messages;
    QCOMPARE(c.Validate(0, messages), 1);
    QCOMPARE(messages, std::list<CString>{"BC mining exploration tax credit field 6053 cannot be greater than field "
                                          "6051."});
    r.calculate();
    QCOMPARE_MONEY(c.fld_vc_credit, 120000.0);
    QCOMPARE_MONEY(c.fld_6053, 300.0);
    // Line 32: 120,000 + 300 (line 24 is part of line 23, not added).
    QCOMPARE_MONEY(c.fld_Temp32, 120300.0);
    c.fld_60490 = -10.0;
    r.calculate();
    QCOMPARE_MONEY(c.fld_60490, 0.0);
}

void TestBCCredits::outsideBritishColumbia()
{
    BCReturn r({41, 42, 143, 121});
    r.province = PROV_AB;
    r.income(10000.0, 10000.0);
    TaxData_BC_Credit& c = r.bc479();
    c.fld_bClaimSaleTaxCredit = 1;
    c.fld_6051 = 300.0;
    c.fld_6053 = 200.0;
    r.manager.bcSch12()->fld_Rows[0].amount = 5000.0;
    r.manager.t1014()->fld_bPart1CompleteLevel1 = 1;
    r.calculate();
    QVERIFY(!c.fld_bClaimSaleTaxCredit.isChecked());
    QCOMPARE_MONEY(c.fld_6033, 0.0);
    QCOMPARE_MONEY(c.fld_6048, 0.0);
    QCOMPARE_MONEY(c.fld_6051, 0.0);
    QCOMPARE_MONEY(c.fld_6053, 0.0);
    QCOMPARE_MONEY(c.fld_6055, 0.0);
    QCOMPARE_MONEY(r.t1.fld_479, 0.0);
}

void TestBCCredits::certificateChecks_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("reported");
    QTest::newRow("nine digits") << 500.0 << "123456789" << false;
    QTest::newRow("neither") << 0.0 << "  " << false;
    QTest::newRow("eight digits") << 500.0 << "12345678" << true;
    QTest::newRow("a letter") << 500.0 << "12345678A" << true;
    QTest::newRow("no number") << 500.0 << "" << true;
    QTest::newRow("number without amount") << 0.0 << "123456789" << true;
}

void TestBCCredits::certificateChecks()
{
    QFETCH(double, amount);
    QFETCH(QString, certificate);
    QFETCH(bool, reported);
    TaxData_BC_Credit c;
    c.fld_60490 = amount;
    c.fld_60491 = certificate;
    c.fld_60495 = amount;
    c.fld_60496 = certificate;
    std::list<CString> messages;
    QCOMPARE(c.Validate(0, messages), reported ? 2 : 0);
    if (reported)
        QCOMPARE(messages.front(), CString("Enter certificate number into field 60491, make sure it's 9 digits and "
                                           "enter credit amount into field 60490."));
}

void TestBCCredits::employerAndShipbuildingNotBoth()
{
    TaxData_BC_Credit c;
    c.fld_6056 = 100.0;
    std::list<CString> messages;
    QCOMPARE(c.Validate(0, messages), 0);
    c.fld_60570 = 100.0;
    QCOMPARE(c.Validate(0, messages), 1);
    QCOMPARE(messages, std::list<CString>{"Field 60560 and 60570 cannot be claimed at the same time."});
}

// Box 60890 only when ticked; a certificate number only with its amount.
void TestBCCredits::filingLines()
{
    TaxData_BC_Credit c;
    c.fld_6033 = 75.0;
    c.fld_60491 = "123456789";
    c.fld_60495 = 2500.0;
    c.fld_60496 = "987654321";
    c.fld_60575 = 12.0;
    c.fld_60576 = 400.0;
    NetfileGenObjParamStru block;
    c.WriteNetfile(0, block);
    QVERIFY(!block.has(60890));
    QVERIFY(!block.has(60491));
    QCOMPARE(block.valueOf(60496), CString("987654321"));
    QCOMPARE(block.valueOf(60495), CString("2500.00"));
    QCOMPARE(block.valueOf(60330), CString("75"));
    QCOMPARE(block.valueOf(60575), CString("12"));
    QCOMPARE(block.valueOf(60576), CString("400.00"));
    c.fld_6089 = 1;
    NetfileGenObjParamStru ticked;
    c.WriteNetfile(0, ticked);
    QCOMPARE(ticked.valueOf(60890), CString("1"));
    QCOMPARE(ticked.entries.front().code, 60890);
}

// 24 receipts of 1,000, nothing else: 24,000, at most 10,000 on lines 3 and 5.
// Assistance above the total, or line 4 above line 3, leaves nothing.
void TestBCCredits::schedule12()
{
    TaxData_BC_Sch12 s;
    for (auto& row : s.fld_Rows)
        row.amount = 1000.0;
    s.fld_Rows[3].supplier = "Cedar Renovations";  // a name alone adds nothing
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_TotalAmount, 24000.0);
    QCOMPARE_MONEY(s.fld_3, 10000.0);
    QCOMPARE_MONEY(s.fld_RenoExpense, 10000.0);
    s.fld_AmtGovAssistant = 30000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_3, 0.0);
    QCOMPARE_MONEY(s.fld_RenoExpense, 0.0);
    s.fld_AmtGovAssistant = 20000.0;
    s.fld_4 = 5000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_3, 4000.0);
    QCOMPARE_MONEY(s.fld_RenoExpense, 0.0);
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
}

// Levels 1 and 3, Part 3 off: line 3 1,000, line 6 2,000, line 12 0, line 16 3,000.
// All four levels, Part 3 on, no grant: lines 3 2,000, 6 4,500, 10 6,500,
// 12 3,250, 16 9,750; the check compares 3,250 with 0.5 x (2,000 + 2,500 + 2,000).
// Levels 1, 2 and 3 with a grant of 1: line 12 = 0.5 x 4,001 = 2,000.50 against
// 0.5 x (2,000 + 0 + 2,000) = 2,000: reported.
void TestBCCredits::trainingCreditForIndividuals()
{
    CTaxData_BC_T1014 f;
    f.setMainTaxProvince(PROV_BC);
    f.fld_bPart1CompleteLevel1 = 1;
    f.fld_bPart2CompleteLevel3 = 1;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_6343, 1000.0);
    QCOMPARE_MONEY(f.fld_after_6345, 2000.0);
    QCOMPARE_MONEY(f.fld_6346, 0.0);
    QCOMPARE_MONEY(f.fld_FinalResult, 3000.0);

    f.fld_bPart1CompleteLevel2 = 1;
    f.fld_bPart2CompleteLevel4 = 1;
    f.fld_bPart3Yes = 1;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_6343, 2000.0);
    QCOMPARE_MONEY(f.fld_after_6345, 4500.0);
    QCOMPARE_MONEY(f.fld_Part3Line12, 6500.0);
    QCOMPARE_MONEY(f.fld_6346, 3250.0);
    QCOMPARE_MONEY(f.fld_FinalResult, 9750.0);
    std::list<CString> messages;
    QCOMPARE(f.Validate(0, messages), 0);

    f.fld_bPart2CompleteLevel4 = 0;
    f.fld_grant = 1.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_6346, 2000.50);
    QCOMPARE(f.Validate(0, messages), 1);
    QCOMPARE(messages, std::list<CString>{"Field 6346 should NOT be greater than a half of the total of field "
                                          "6344+6345+$2000."});
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(63430), CString("2000"));
    QCOMPARE(block.valueOf(63440), CString("2000"));
    QVERIFY(!block.has(63450));  // level 4 not completed: nothing to file
    QCOMPARE(block.valueOf(63460), CString("2000"));  // 2,000.50: the cents dropped
}

// Turning Part 3 off zeroes its lines but keeps the grant the user entered,
// so that turning it on again brings it back.
void TestBCCredits::trainingPartThreeOffKeepsTheGrant()
{
    CTaxData_BC_T1014 f;
    f.fld_bPart1CompleteLevel1 = 1;
    f.fld_bPart3Yes = 1;
    f.fld_grant = 500.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_6346, 750.0);
    f.fld_bPart3Yes = 0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_grant, 500.0);
    QCOMPARE_MONEY(f.fld_Part3Line12, 0.0);
    QCOMPARE_MONEY(f.fld_6346, 0.0);
    QCOMPARE_MONEY(f.fld_FinalResult, 1000.0);
    f.fld_bPart3Yes = 1;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_6346, 750.0);
}

// Wages of 30,000 on lines 5, 8 and 11, Part 4 on with 30,000 on line 20:
//   line 7 6,000 -> 4,000; line 10 4,500 -> 2,500; line 13 4,500 -> 3,000;
//   line 14 5,500; line 17 9,500; line 19 4,750; line 22 1,650 -> 1,000;
//   line 23 5,750; total 15,250.
// Part 4 off: lines 15, 16 and 22 go to 0, the Red Seal wages stay; 9,500.
// A negative wage counts as none.
void TestBCCredits::employerTrainingCredit()
{
    CTaxData_BC_T1014_1 f;
    f.fld_part2_salary = 30000.0;
    f.fld_salary_part3level3 = 30000.0;
    f.fld_salary_part3level4 = 30000.0;
    f.fld_bClaimEnhCredit = 1;
    f.fld_part4_salary_col2 = 30000.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_6347_1, 4000.0);
    QCOMPARE_MONEY(f.fld_part3_amt1, 2500.0);
    QCOMPARE_MONEY(f.fld_part3_amt2, 3000.0);
    QCOMPARE_MONEY(f.fld_6348_1, 5500.0);
    QCOMPARE_MONEY(f.fld_Part4Line13, 9500.0);
    QCOMPARE_MONEY(f.fld_Part4Line15, 4750.0);
    QCOMPARE_MONEY(f.fld_part4_line19, 1000.0);
    QCOMPARE_MONEY(f.fld_6349_1, 5750.0);
    QCOMPARE_MONEY(f.fld_FinalResult, 15250.0);
    QCOMPARE_MONEY(f.fld_6349, 5750.0);
    QCOMPARE(f.fld_part4_rate_col2.value(), 0.055);
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(63470), CString("4000.00"));
    QCOMPARE(block.valueOf(63490), CString("5750.00"));

    f.fld_bClaimEnhCredit = 0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_part4_salary_col2, 30000.0);
    QCOMPARE_MONEY(f.fld_part4_line19, 0.0);
    QCOMPARE_MONEY(f.fld_6349, 0.0);
    QCOMPARE_MONEY(f.fld_FinalResult, 9500.0);

    f.fld_part2_salary = -10000.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_part2_salary, 0.0);
    QCOMPARE_MONEY(f.fld_6347, 0.0);
    QCOMPARE_MONEY(f.fld_FinalResult, 5500.0);
}

// The Red Seal wages came with file version 65961: an older file leaves them 0.
void TestBCCredits::employerTrainingFromOlderFiles()
{
    CTaxData_BC_T1014_1 f;
    f.fld_part2_salary = 12000.0;
    f.fld_part4_salary_col2 = 30000.0;
    CTaxData_BC_T1014_1 older;
    load(older, store(f, 65960), 65960);
    QCOMPARE_MONEY(older.fld_part2_salary, 12000.0);
    QCOMPARE_MONEY(older.fld_part4_salary_col2, 0.0);
    CTaxData_BC_T1014_1 current;
    load(current, store(f));
    QCOMPARE_MONEY(current.fld_part4_salary_col2, 30000.0);
}

// The same wages on T1014-2, Part 4 on: line 7 6,000 -> 5,250; line 14 5,250 +
// 5,250 = 10,500; line 21 2,625 + 5,250 = 7,875; total 23,625. Part 4 off:
// 15,750. No filing lines.
void TestBCCredits::shipbuildingCredit()
{
    TaxData_T1014_2 f;
    f.fld_part2_Salary = 30000.0;
    f.fld_part3_salary = 30000.0;
    f.fld_part3_salary_level4 = 30000.0;
    f.fld_bClaimPart4 = 1;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_BasicTC, 5250.0);
    QCOMPARE_MONEY(f.fld_CompletionTC, 10500.0);
    QCOMPARE_MONEY(f.fld_EnhancedTC, 7875.0);
    QCOMPARE_MONEY(f.fld_TotalTC, 23625.0);
    f.fld_bClaimPart4 = 0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_part4_line21, 0.0);
    QCOMPARE_MONEY(f.fld_part4_28, 0.0);
    QCOMPARE_MONEY(f.fld_TotalTC, 15750.0);
    f.fld_part3_salary = -5000.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_part3_14, 0.0);
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
}

void TestBCCredits::creditFormsCheckResidence()
{
    TaxData_BC_Sch12 sch12;
    CTaxData_BC_T1014 t1014;
    CTaxData_BC_T1014_1 t1014_1;
    TaxData_T1014_2 t1014_2;
    CTaxData_T1231 t1231;
    TaxData_T1356 t1356;
    t1014.fld_bPart3Yes = 1;
    t1014.fld_grant = 5000.0;  // would also break the limit: only the residence is reported
    t1014.Calculate01();
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&sch12, &t1014, &t1014_1, &t1014_2, &t1231,
                                                                     &t1356}) {
        std::list<CString> messages;
        form->setMainTaxProvince(PROV_BC);
        QCOMPARE(form->Validate(0, messages), form == &t1014 ? 1 : 0);
        messages.clear();
        form->setMainTaxProvince(PROV_ON);
        QCOMPARE(form->Validate(0, messages), 1);
        QCOMPARE(messages, std::list<CString>{kNotResident});
    }
}

// Expenditures 10,000, nothing carried forward, tax 1,500: line 3 2,000, line 8
// 1,500, line 9 1,500, line 12 500; 400 carried back to 2023: line 16 400,
// line 17 100. An entered claim of 2,500 is cut to 1,500; of -5 becomes 0.
// Carried back 300, 300 and 300 against 500: 300, 200 and 0. A negative
// carry-back counts as none.
void TestBCCredits::miningFlowThroughCredit()
{
    CTaxData_T1231 f;
    f.fld_1 = 10000.0;
    f.fld_7 = 1500.0;
    f.fld_68820_request = 400.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_68800, 2000.0);
    QCOMPARE_MONEY(f.fld_8, 1500.0);
    QCOMPARE_MONEY(f.fld_9, 1500.0);
    QCOMPARE_MONEY(f.fld_12, 500.0);
    QCOMPARE_MONEY(f.fld_16, 400.0);
    QCOMPARE_MONEY(f.fld_17, 100.0);

    f.fld_9_overwrite = 1;
    f.fld_9 = 2500.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_9, 1500.0);
    f.fld_9 = -5.0;
    f.fld_68820_request = 0.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_9, 0.0);
    QCOMPARE_MONEY(f.fld_12, 2000.0);

    f.fld_9_overwrite = 0;
    f.fld_68820_request = 300.0;
    f.fld_68830_request = 300.0;
    f.fld_68840_request = 300.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_68820, 300.0);
    QCOMPARE_MONEY(f.fld_68830, 200.0);
    QCOMPARE_MONEY(f.fld_68840, 0.0);
    QCOMPARE_MONEY(f.fld_17, 0.0);

    f.fld_68820_request = -200.0;
    f.fld_68830_request = 0.0;
    f.fld_68840_request = 0.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_68820, 0.0);
    QCOMPARE_MONEY(f.fld_17, 500.0);

    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(block.valueOf(68800), CString("2000.00"));
    QVERIFY(!block.has(68810));  // the claim is BC428's line
}

// Single at 60,000 (BC tax before the credit 2,515.51, as in tst_bc_tax):
// expenditures 10,000 give 2,000 on line 68810; BC tax 515.51.
void TestBCCredits::miningCreditReducesBritishColumbiaTax()
{
    BCReturn r({41, 42, 50});
    r.income(60000.0, 60000.0);
    r.t1.fld_308 = 3000.0;
    r.t1.fld_312 = 1000.0;
    r.manager.t1231()->fld_1 = 10000.0;
    r.calculate();
    QCOMPARE_MONEY(r.manager.t1231()->fld_7, 2515.51);
    QCOMPARE_MONEY(r.bc428().fld_6881, 2000.0);
    QCOMPARE_MONEY(r.t1.fld_428, 515.51);
}

void TestBCCredits::miningCreditNewYear()
{
    CTaxData_T1231 f;
    f.fld_17 = 100.0;
    QVERIFY(f.ShouldBeImported(0, PROV_BC));
    f.ChangeToNewYearData(false);
    QCOMPARE_MONEY(f.fld_5, 100.0);
    CTaxData_T1231 nothingLeft;
    nothingLeft.fld_17 = 0.004;
    QVERIFY(!nothingLeft.ShouldBeImported(0, PROV_BC));
}

// Receipts 10,000 and 5,000, assistance 3,000: line 4 12,000, line 6 600.
// Partnership 20,000, no assistance, 25%: line 12 1,000, line 14 250.
void TestBCCredits::cleanBuildingsCredit()
{
    BCReturn r({41, 42, 208});
    TaxData_T1356* f = r.manager.t1356();
    f->fld_Exp[0].amount = 10000.0;
    f->fld_Exp[6].amount = 5000.0;
    f->fld_Assistance = 3000.0;
    f->fld_ExpPartnership = 20000.0;
    f->fld_PcntPartner = 25.0;
    r.calculate();
    QCOMPARE_MONEY(f->fld_AfterAssistance, 12000.0);
    QCOMPARE_MONEY(f->fld_60545, 600.0);
    QCOMPARE_MONEY(f->fld_PartnerTotalCredit, 1000.0);
    QCOMPARE_MONEY(f->fld_60546, 250.0);
    QCOMPARE_MONEY(r.bc479().fld_60545, 600.0);
    QCOMPARE_MONEY(r.bc479().fld_60546, 250.0);
    QCOMPARE_MONEY(r.t1.fld_479, 850.0);
    f->fld_Assistance = 20000.0;
    f->fld_PcntPartner = 0.0;
    r.calculate();
    QCOMPARE_MONEY(f->fld_60545, 0.0);
    QCOMPARE_MONEY(f->fld_60546, 0.0);
}

// FIN 542 keeps its twelve amounts, in order, and changes nothing else.
void TestBCCredits::loggingTaxFormKeptAsStored()
{
    CTaxData_BCFIN_542 f;
    QCOMPARE(int(f.fields().size()), 12);
    double v = 1.0;
    for (CField* field : f.fields())
        *dynamic_cast<CFloatField*>(field) = v++ * 100.5;
    CTaxData_BCFIN_542 back;
    load(back, store(f));
    QVERIFY(!(back != f));
    QCOMPARE(back.fields().front()->name(), CString("fld_part1_a"));
    QCOMPARE(back.fields().back()->name(), CString("fld_part2_h"));
    QCOMPARE_MONEY(back.fld_part2_h, 1206.0);
}

QTEST_GUILESS_MAIN(TestBCCredits)
#include "tst_bc_credits.moc"
