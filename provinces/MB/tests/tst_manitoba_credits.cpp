// MB479 and the Manitoba credit forms worked by hand from the 2024 figures
// (ManitobaFigures.h).
#include "CMBTaxManager.h"
#include "CTaxData_T1299.h"
#include "CTaxData_T4164.h"
#include "ManitobaTestSupport.h"
#include "Netfile.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_T1005.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"

using namespace ManitobaTest;

namespace {

// An MB479 of a single Manitoba resident of `age` with family income `income`,
// the personal tax credit claimed, nothing else.
std::unique_ptr<TaxData_MB_Credit> newMb479(int age, double income)
{
    auto c = std::make_unique<TaxData_MB_Credit>();
    c->setMainTaxProvince(PROV_MB);
    c->m_nAge = age;
    c->m_bAge65 = age >= 65;
    c->m_bAge55 = age >= 55;
    c->fld_t1_236 = income;
    c->fld_bClaimPersonCredit = 1;
    return c;
}

void calculate(TaxData_MB_Credit& c)
{
    c.CalculateBeforeOdourCredit();
    c.CalculateCredit();
}

QStringList texts(const std::list<CString>& list)
{
    QStringList out;
    for (const CString& s : list)
        out << s;
    return out;
}

} // namespace

class TestManitobaCredits : public QObject
{
    Q_OBJECT
private slots:
    void personalTaxCredit_data();
    void personalTaxCredit();
    void spouseCredits();
    void spouseLeftOutKeepsTheRepayments_data();
    void spouseLeftOutKeepsTheRepayments();
    void educationPropertyTaxCredit_data();
    void educationPropertyTaxCredit();
    void educationAdvanceIsCapped();
    void rentersTaxCredit_data();
    void rentersTaxCredit();
    void seniorsSchoolTaxRebate_data();
    void seniorsSchoolTaxRebate();
    void schoolTaxCreditNeverExceedsItsMaximum_data();
    void schoolTaxCreditNeverExceedsItsMaximum();
    void socialAssistanceFactor_data();
    void socialAssistanceFactor();
    void otherCredits();
    void outsideManitoba();
    void checks();
    void filingLines();
    void communityEnterpriseCredit();
    void ventureCapitalCredit();
    void employeeSharePurchaseCredit();
    void mineralExplorationCredit();
    void mineralExplorationClaimIsNeverNegative();
    void investmentCreditsCarryForward();
    void greenEnergyCredit();
    void bookPublishingCredit();
    void tuitionRebateClaimsNothing();
    void tuitionRebateChecks_data();
    void tuitionRebateChecks();
    void odourControlFormKeepsOlderFiles();
};

// Personal tax credit: 195 + 113 at 65, less 1% of family income.
//   40, 59,435: 195 - 594.35 -> 0;  40, 10,000: 195 - 100 = 95.00
//   70, 30,000 (pension only): 195 + 113 - 300 = 8.00 (T1 line 47900)
//   40 with an eligible dependant, 2 disability claims, 1 disabled dependant and
//   3 children, 20,000: 195 + 195 + 226 + 62 + 78 = 756 - 200 = 556.00
void TestManitobaCredits::personalTaxCredit_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("income");
    QTest::addColumn<bool>("eligibleDependant");
    QTest::addColumn<double>("disabilityClaims");
    QTest::addColumn<double>("disabledDependants");
    QTest::addColumn<double>("children");
    QTest::addColumn<double>("line17");
    QTest::addColumn<double>("line19");
    QTest::newRow("T4 of 60,000") << 40 << 59435.0 << false << 0.0 << 0.0 << 0.0 << 195.0 << 0.0;
    QTest::newRow("10,000") << 40 << 10000.0 << false << 0.0 << 0.0 << 0.0 << 195.0 << 95.0;
    QTest::newRow("70, 30,000") << 70 << 30000.0 << false << 0.0 << 0.0 << 0.0 << 308.0 << 8.0;
    QTest::newRow("family") << 40 << 20000.0 << true << 2.0 << 1.0 << 3.0 << 756.0 << 556.0;
}

void TestManitobaCredits::personalTaxCredit()
{
    QFETCH(int, age);
    QFETCH(double, income);
    QFETCH(bool, eligibleDependant);
    QFETCH(double, disabilityClaims);
    QFETCH(double, disabledDependants);
    QFETCH(double, children);
    QFETCH(double, line17);
    QFETCH(double, line19);
    auto c = newMb479(age, income);
    c->m_bEligibleDependant = eligibleDependant;
    c->fld_6095 = disabilityClaims;
    c->fld_6097 = disabledDependants;
    c->fld_6099 = children;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_adjusted_family_income, income);
    QCOMPARE_MONEY(c->fld_before_personal_credit, income * 0.01);
    QCOMPARE_MONEY(c->fld_61050, line17);
    QCOMPARE_MONEY(c->fld_personal_credit, line19);
    QCOMPARE_MONEY(c->fld_mb_credit, line19);
}

// Both 65 or older, the spouse's age credit claimed: 195 + 113 + 195 + 113.
// A non-resident spouse: the spouse credits cannot be claimed, their boxes are cleared.
void TestManitobaCredits::spouseCredits()
{
    auto c = newMb479(67, 0.0);
    c->m_bHasSpouse = true;
    c->m_bSpouseAge65 = true;
    c->fld_bClaimSpouseAgeCredit = 1;
    c->fld_bClaimSpouseDisabilityCredit = 1;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_age_credit, 113.0);
    QCOMPARE_MONEY(c->fld_spouse_basic_credit, 195.0);
    QCOMPARE_MONEY(c->fld_spouseage_basic_credit, 113.0);
    QCOMPARE_MONEY(c->fld_60900, 421.0);
    QCOMPARE_MONEY(c->fld_61050, 729.0);

    c->fld_ws_bSpouseNonResident = 1;
    calculate(*c);
    QVERIFY(c->fld_ws_bCantClaimSpouseCredit.isChecked());
    QVERIFY(!c->fld_bClaimSpouseAgeCredit.isChecked());
    QVERIFY(!c->fld_bClaimSpouseDisabilityCredit.isChecked());
    QCOMPARE_MONEY(c->fld_60900, 0.0);
    QCOMPARE_MONEY(c->fld_61050, 308.0);
}

// A spouse living apart for medical reasons, or not resident, brings no net
// income and no UCCB to the family income, but the spouse's repayments count:
// person 12,000; spouse net income 30,000, repayments 1,000, UCCB 500:
//   column 2: line 1 = 0, line 2 = 1,000, line 3 = 1,000, line 4 = 0, line 5 = 1,000
//   line 6 = 12,000 + 1,000 = 13,000; line 18 = 1% of 13,000 = 130
//   apart for medical reasons: line 9 = 195; line 17 = 195 + 195 = 390; line 19 = 260
//   not resident: no credit for the spouse; line 17 = 195; line 19 = 65
void TestManitobaCredits::spouseLeftOutKeepsTheRepayments_data()
{
    QTest::addColumn<bool>("nonResident");
    QTest::addColumn<double>("line17");
    QTest::addColumn<double>("line19");
    QTest::newRow("apart for medical reasons") << false << 390.0 << 260.0;
    QTest::newRow("not resident") << true << 195.0 << 65.0;
}

void TestManitobaCredits::spouseLeftOutKeepsTheRepayments()
{
    QFETCH(bool, nonResident);
    QFETCH(double, line17);
    QFETCH(double, line19);
    auto c = newMb479(40, 12000.0);
    c->m_bHasSpouse = true;
    c->fld_spouse_t1_236 = 30000.0;
    c->fld_spouse_t1_213 = 1000.0;
    c->fld_spouse_UCCB = 500.0;
    if (nonResident)
        c->fld_ws_bSpouseNonResident = 1;
    else
        c->fld_6089 = "12 Care Home Road, Brandon";
    calculate(*c);
    QCOMPARE_MONEY(c->fld_spouse_t1_236, 0.0);
    QCOMPARE_MONEY(c->fld_spouse_t1_213, 1000.0);
    QCOMPARE_MONEY(c->fld_spouse_UCCB, 0.0);
    QCOMPARE_MONEY(c->fld_spouse_after_UCCB, 1000.0);
    QCOMPARE_MONEY(c->fld_adjusted_family_income, 13000.0);
    QCOMPARE_MONEY(c->fld_before_personal_credit, 130.0);
    QCOMPARE_MONEY(c->fld_61050, line17);
    QCOMPARE_MONEY(c->fld_personal_credit, line19);
    QCOMPARE(c->fld_t1con_bF6089.isChecked(), !nonResident);
    // Without a spouse the address goes.
    c->m_bHasSpouse = false;
    calculate(*c);
    QVERIFY(c->fld_6089.str().isEmpty());
}

// Education property tax credit, school tax 1,200, advance 350, all year:
//   line 22 = 1,550; 24 = 775; under 65 line 28 = 350; 31 = 350; 33 = 350 - 350 = 0
//   65 or older with family income 20,000: 26 = 100; 27 = 450; 28 = 450; 31 = 450; 33 = 100
//   183 days: line 29 = 0.5; 30 = 175; 31 = 175; 33 = 0 (no advance: 175)
void TestManitobaCredits::educationPropertyTaxCredit_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("advance");
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("line28");
    QTest::addColumn<double>("line31");
    QTest::addColumn<double>("line33");
    QTest::newRow("under 65") << 40 << 30000.0 << 350.0 << 366.0 << 350.0 << 350.0 << 0.0;
    QTest::newRow("senior") << 70 << 20000.0 << 350.0 << 366.0 << 450.0 << 450.0 << 100.0;
    QTest::newRow("half a year") << 40 << 30000.0 << 0.0 << 183.0 << 350.0 << 175.0 << 175.0;
    QTest::newRow("days above the year") << 40 << 30000.0 << 0.0 << 400.0 << 350.0 << 350.0 << 350.0;
}

void TestManitobaCredits::educationPropertyTaxCredit()
{
    QFETCH(int, age);
    QFETCH(double, income);
    QFETCH(double, advance);
    QFETCH(double, days);
    QFETCH(double, line28);
    QFETCH(double, line31);
    QFETCH(double, line33);
    auto c = newMb479(age, income);
    c->fld_bClaimPersonCredit = 0;
    c->fld_bClaimEduCredit = 1;
    c->fld_residences[0].schoolTax = 1200.0;
    c->fld_residences[0].days = days;
    c->fld_61140_request = advance;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_61120, 1200.0);
    QCOMPARE_MONEY(c->fld_after_61160, (1200.0 + advance) / 2.0);
    QCOMPARE(c->fld_61163.value(), std::min(366.0, days));
    QCOMPARE_MONEY(c->fld_age_edu_credit, line28);
    QCOMPARE_MONEY(c->fld_min_25_29, line31);
    QCOMPARE_MONEY(c->fld_edu_credit, line33);
}

// An advance typed as 500 stays as typed; line 21 allows 350, and line 32
// shows the 350 that line 33 subtracts from the first calculation on. Unclaimed, the
// lines of the credit are cleared but the advance typed stays, and counts
// again when the credit is claimed again.
void TestManitobaCredits::educationAdvanceIsCapped()
{
    auto c = newMb479(70, 20000.0);
    c->fld_bClaimEduCredit = 1;
    c->fld_residences[0].schoolTax = 1200.0;
    c->fld_residences[0].days = 366.0;
    c->fld_61140_request = 500.0;
    calculate(*c);
    QCOMPARE(c->fld_61140_request.value(), 500.0);
    QCOMPARE(c->fld_61140.value(), 350.0);
    QCOMPARE(c->fld_61140_1.value(), 350.0);
    QCOMPARE_MONEY(c->fld_edu_credit, 100.0);
    c->fld_bClaimEduCredit = 0;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_edu_credit, 0.0);
    QCOMPARE_MONEY(c->fld_61120, 0.0);
    QCOMPARE_MONEY(c->fld_61140_1, 0.0);
    QCOMPARE(c->fld_61140.value(), 350.0);
    QCOMPARE(c->fld_61140_request.value(), 500.0);
    c->fld_bClaimEduCredit = 1;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_61140_1, 350.0);
    QCOMPARE_MONEY(c->fld_edu_credit, 100.0);
}

// Renters tax credit, 43.75 a month (525 a year); 65 or older 825 less 0.75% of
// family income (the reduction at most 300) over 12 months:
//   under 65, rent 1,200 for 12 months: 43 = 525; 44 = 525
//   under 65, rent 10,800 for 7 months: 43 = 306.25
//   70, family income 30,000, rent 9,600 for 12 months: 37 = 225; 38 = 600;
//     40 = 50; 41 = 50; 43 = 600; 44 = 600; with the personal credit of
//     195 + 113 - 300 = 8: line 77 = 608
//   65, family income 50,000: 37 = 375 -> 300; 38 = 525; 40 = 43.75
void TestManitobaCredits::rentersTaxCredit_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("rent");
    QTest::addColumn<double>("months");
    QTest::addColumn<double>("line41");
    QTest::addColumn<double>("line44");
    QTest::addColumn<double>("line77");
    QTest::newRow("under 65") << 40 << 40000.0 << 1200.0 << 12.0 << 43.75 << 525.0 << 525.0;
    QTest::newRow("seven months") << 40 << 40000.0 << 10800.0 << 7.0 << 43.75 << 306.25 << 306.25;
    QTest::newRow("70 at 30,000") << 70 << 30000.0 << 9600.0 << 12.0 << 50.0 << 600.0 << 608.0;
    QTest::newRow("65 at 50,000") << 65 << 50000.0 << 9600.0 << 12.0 << 43.75 << 525.0 << 525.0;
}

void TestManitobaCredits::rentersTaxCredit()
{
    QFETCH(int, age);
    QFETCH(double, income);
    QFETCH(double, rent);
    QFETCH(double, months);
    QFETCH(double, line41);
    QFETCH(double, line44);
    QFETCH(double, line77);
    auto c = newMb479(age, income);
    c->fld_rents[0].rentPaid = rent / 2.0;
    c->fld_rents[0].months = months - 1.0;
    c->fld_rents[1].rentPaid = rent / 2.0;
    c->fld_rents[1].months = 1.0;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_61165, rent);
    QCOMPARE(c->fld_61167.value(), months);
    QCOMPARE_MONEY(c->fld_Amt41, line41);
    QCOMPARE_MONEY(c->fld_RenterTC, line44);
    QCOMPARE_MONEY(c->fld_after_61255, line77);
    QCOMPARE_MONEY(c->fld_mb_credit, line77);
}

// Seniors school tax rebate, 70, school taxes 1,000, no education property tax
// credit: 49 = 500; 51 = 235; at 50,000: 54 = 10,000; 56 = 100; 57 = 135.
// At exactly 63,500 nothing; under 65 nothing.
void TestManitobaCredits::seniorsSchoolTaxRebate_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("line57");
    QTest::newRow("70 at 50,000") << 70 << 50000.0 << 135.0;
    QTest::newRow("70 at 30,000") << 70 << 30000.0 << 235.0;
    QTest::newRow("70 at 63,500") << 70 << 63500.0 << 0.0;
    QTest::newRow("60 at 30,000") << 60 << 30000.0 << 0.0;
}

void TestManitobaCredits::seniorsSchoolTaxRebate()
{
    QFETCH(int, age);
    QFETCH(double, income);
    QFETCH(double, line57);
    auto c = newMb479(age, income);
    c->fld_bClaimPersonCredit = 0;
    c->fld_61170 = 1000.0;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_after_61170, 500.0);
    QCOMPARE_MONEY(c->fld_Amt50, 235.0);
    QCOMPARE_MONEY(c->fld_SeniorSchTaxRebate, line57);
    QCOMPARE_MONEY(c->fld_mb_credit, line57);
}

// School tax credit for homeowners, 55 to 64, school taxes 1,200, no advance:
// line 67 = 600, 68 = 350, 69 = 250. The credit is 87.50 less 1% of family
// income above 15,000, never more than 87.50:
//   10,000: 63 = 0; 66 = 87.50; 72 = 87.50 (not 137.50)
//   20,000: 63 = 5,000; 65 = 50; 66 = 37.50; 72 = 37.50
//   30,000: 65 = 150; 66 = 0
void TestManitobaCredits::schoolTaxCreditNeverExceedsItsMaximum_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("line63");
    QTest::addColumn<double>("line66");
    QTest::newRow("10,000") << 10000.0 << 0.0 << 87.50;
    QTest::newRow("20,000") << 20000.0 << 5000.0 << 37.50;
    QTest::newRow("30,000") << 30000.0 << 15000.0 << 0.0;
}

void TestManitobaCredits::schoolTaxCreditNeverExceedsItsMaximum()
{
    QFETCH(double, income);
    QFETCH(double, line63);
    QFETCH(double, line66);
    auto c = newMb479(58, income);
    c->fld_bClaimPersonCredit = 0;
    c->fld_bClaimEduCredit = 1;
    c->fld_bClaimSchCredit = 1;
    c->fld_residences[0].schoolTax = 1200.0;
    c->fld_residences[0].days = 366.0;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_Amt68, 250.0);
    QCOMPARE_MONEY(c->fld_after_AdjFamInc, line63);
    QCOMPARE_MONEY(c->fld_61200, line66);
    QCOMPARE_MONEY(c->fld_61240, line66);
    QVERIFY(c->fld_61240 <= 87.50);
    // 350 of education property tax credit, then the school tax credit.
    QCOMPARE_MONEY(c->fld_mb_credit, 350.0 + line66);
}

// The social assistance factor on line 76 over line 75 (here the personal
// credit of 195 at no family income):
//   received, no answer: 0, and the check asks for the answer
//   received part of the year, 0.456: 88.92; filed 45; 1.5 typed is held at 0.99
//   received all year: 0, filed 101; not received: 195, filed 100
//   a married filer whose spouse's return is not known and who received
//     nothing, no answer: 195 on screen, the check still asks
//   a spouse's return that shows social assistance, no answer: 0
void TestManitobaCredits::socialAssistanceFactor_data()
{
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("married");
    QTest::addColumn<bool>("spouseKnown");
    QTest::addColumn<bool>("spouseReceived");
    QTest::addColumn<int>("answer");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("line76");
    QTest::addColumn<QString>("filed");
    QTest::addColumn<bool>("asksForAnswer");
    QTest::newRow("received, no answer") << true << false << false << false << -1 << 0.0 << 0.0 << QString() << true;
    QTest::newRow("part of the year") << true << false << false << false << 2 << 0.456 << 0.456 << "45" << false;
    QTest::newRow("fraction above 0.99") << true << false << false << false << 2 << 1.5 << 0.99 << "99" << false;
    QTest::newRow("all year") << true << false << false << false << 1 << 0.0 << 0.0 << "101" << false;
    QTest::newRow("not received") << true << false << false << false << 0 << 0.0 << 1.0 << "100" << false;
    QTest::newRow("married, spouse unknown") << false << true << false << false << -1 << 0.0 << 1.0 << QString()
                                             << true;
    QTest::newRow("spouse received, no answer") << false << true << true << true << -1 << 0.0 << 0.0 << QString()
                                                << true;
    QTest::newRow("nobody received") << false << true << true << false << 2 << 0.3 << 1.0 << QString() << false;
}

void TestManitobaCredits::socialAssistanceFactor()
{
    QFETCH(bool, received);
    QFETCH(bool, married);
    QFETCH(bool, spouseKnown);
    QFETCH(bool, spouseReceived);
    QFETCH(int, answer);
    QFETCH(double, fraction);
    QFETCH(double, line76);
    QFETCH(QString, filed);
    QFETCH(bool, asksForAnswer);
    auto c = newMb479(40, 0.0);
    c->m_bSocialAssistance = received;
    c->m_bHasSpouse = married;
    c->fld_ws_bCantClaimSpouseCredit = 1;  // the personal credit alone: 195
    c->m_bSpouseNoSocialAssistance = spouseKnown && !spouseReceived;
    c->m_bSpouseSocialAssistance = spouseKnown && spouseReceived;
    c->fld_61255_option = answer;
    c->fld_61255 = fraction;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_before_61255, 195.0);
    QCOMPARE(c->fld_61255.value(), line76);
    QCOMPARE_MONEY(c->fld_after_61255, 195.0 * line76);
    NetfileGenObjParamStru block;
    c->WriteNetfile(0, block);
    QCOMPARE(QString(block.valueOf(61255)), filed);
    std::list<CString> messages;
    c->Validate(0, messages);
    QCOMPARE(texts(messages).contains("Please choose the answer for the field 61255 about social assistance."),
             asksForAnswer);
    if (!married || spouseKnown)
        QCOMPARE(c->fld_61255_option.value(), (received || spouseReceived) ? answer : -1);
}

// Other credits, with no personal credit: primary caregiver 1,400; fertility
// 50,000 held at 40,000 -> 16,000; printing revenue 10,000 -> 1,500; teaching
// 1,200 held at 1,000 -> 150; with 2,000 from T1294 and 37,400 from T1299:
// 1,400 + 16,000 + 2,000 + 37,400 + 1,500 + 150 = 58,450.
// Half a year: fertility 16,000 x 183 / 366 = 8,000.
void TestManitobaCredits::otherCredits()
{
    auto c = newMb479(40, 0.0);
    c->fld_bClaimPersonCredit = 0;
    c->fld_b61260 = 1;
    c->fld_61268 = 50000.0;
    c->fld_PrintIncome = 10000.0;
    c->fld_61495 = 1200.0;
    c->CalculateBeforeOdourCredit();
    c->fld_61380 = 2000.0;
    c->fld_6143 = 37400.0;
    c->CalculateCredit();
    QCOMPARE_MONEY(c->fld_61260, 1400.0);
    QCOMPARE(c->fld_61268.value(), 40000.0);
    QCOMPARE_MONEY(c->fld_61268a, 16000.0);
    QCOMPARE_MONEY(c->fld_6148, 1500.0);
    QCOMPARE(c->fld_61495.value(), 1000.0);
    QCOMPARE_MONEY(c->fld_61495_credit, 150.0);
    QCOMPARE_MONEY(c->fld_mb_credit, 58450.0);
    c->m_dPeriodDays = 183.0;
    calculate(*c);
    QCOMPARE_MONEY(c->fld_61268a, 8000.0);
}

void TestManitobaCredits::outsideManitoba()
{
    auto c = newMb479(40, 0.0);
    c->setMainTaxProvince(PROV_SK);
    c->fld_bClaimEduCredit = 1;
    c->fld_bClaimSchCredit = 1;
    c->fld_b61260 = 1;
    c->fld_61268 = 5000.0;
    c->fld_PrintIncome = 1000.0;
    c->CalculateBeforeOdourCredit();
    c->fld_61380 = 100.0;
    c->fld_61390 = 100.0;
    c->fld_6143 = 100.0;
    c->CalculateCredit();
    QVERIFY(!c->fld_bClaimPersonCredit.isChecked());
    QVERIFY(!c->fld_bClaimEduCredit.isChecked());
    QVERIFY(!c->fld_bClaimSchCredit.isChecked());
    QCOMPARE(c->fld_61255.value(), 1.0);
    const CFloatField* lines[] = {&c->fld_61260, &c->fld_61268a, &c->fld_61268, &c->fld_61380,
                                  &c->fld_61390, &c->fld_6143,   &c->fld_6148,  &c->fld_mb_credit};
    for (const CFloatField* line : lines)
        QCOMPARE(line->value(), 0.0);
}

void TestManitobaCredits::checks()
{
    auto c = newMb479(15, 0.0);
    c->m_bHasSpouse = true;
    c->m_bSpouseNoSocialAssistance = true;
    c->m_bEligibleDependant = true;
    c->fld_rents[0].rentPaid = 600.0;
    c->fld_rents[0].months = 12.0;
    calculate(*c);
    // Line 13 with 60900, and a renter under 16.
    std::list<CString> messages;
    QCOMPARE(c->Validate(0, messages), 2);
    QCOMPARE(texts(messages),
             QStringList({"Line 13 as dependant amount on page 1 can NOT be claimed while there is an amount in field "
                          "60900 on the same page.",
                          "Tax payer needs to be age 16 and over to claim Education Property Tax Credit or Renters "
                          "Tax Credit."}));
    // An address of separation with a non-resident spouse (set after the calculation, as a stored return may hold it).
    auto d = newMb479(40, 0.0);
    d->fld_6089 = "Winnipeg";
    d->fld_ws_bSpouseNonResident = 1;
    messages.clear();
    QCOMPARE(d->Validate(0, messages), 1);
    QCOMPARE(QString(messages.front()),
             QStringLiteral("If spouse or common-law partner is a non-resident, please clear field 60890 for "
                            "involuntary separation."));
}

void TestManitobaCredits::filingLines()
{
    auto c = newMb479(40, 10000.0);
    c->m_bHasSpouse = true;
    c->m_bSpouseNoSocialAssistance = true;
    c->fld_bClaimEduCredit = 1;
    c->fld_residences[0].schoolTax = 800.0;
    c->fld_residences[0].days = 366.0;
    c->fld_rents[0].rentPaid = 1000.50;
    c->fld_rents[0].months = 2.0;
    c->fld_6089 = "Selkirk";
    calculate(*c);
    NetfileGenObjParamStru block;
    c->WriteNetfile(0, block);
    QList<int> codes;
    for (const auto& e : block.entries)
        codes << e.code;
    // 60890 for the separation; no advance with school taxes: 9914.
    QCOMPARE(codes, QList<int>({60890, 60900, 61050, 61120, 9914, 61160, 61163, 61165, 61167}));
    QCOMPARE(QString(block.valueOf(61165)), QStringLiteral("1000.50"));
    QCOMPARE(QString(block.valueOf(61163)), QStringLiteral("366"));

    // A non-resident spouse is filed as such.
    auto d = newMb479(40, 10000.0);
    d->m_bHasSpouse = true;
    d->m_bSpouseNoSocialAssistance = true;
    d->fld_ws_bSpouseNonResident = 1;
    calculate(*d);
    NetfileGenObjParamStru other;
    d->WriteNetfile(0, other);
    QCOMPARE(QString(other.valueOf(55270)), QStringLiteral("1"));
}

// T1256: line 1 = 5,000, line 2 = 25,000: line 3 = 27,000 (capped), line 4 =
// 25,000 refundable, line 5 = 2,000; against 1,500 of tax line 7 = 1,500 and
// line 10 = 5,000 - 1,500 = 3,500. Line 2 of 30,000 is held at 27,000 and filed so.
// A negative line 1 claims nothing against tax.
void TestManitobaCredits::communityEnterpriseCredit()
{
    TaxData_T1256New f;
    f.fld_line1 = 5000.0;
    f.fld_6845 = 25000.0;
    f.CalculateRefTC();
    f.fld_line61MB428 = 1500.0;
    f.CalculateEnd();
    QCOMPARE_MONEY(f.fld_after_6845, 27000.0);
    QCOMPARE_MONEY(f.fld_RefTC, 25000.0);
    QCOMPARE_MONEY(f.fld_afterRefTC, 2000.0);
    QCOMPARE_MONEY(f.fld_6085, 1500.0);
    QCOMPARE_MONEY(f.fld_unused_entcredit, 3500.0);
    f.fld_6845 = 30000.0;
    f.CalculateRefTC();
    QCOMPARE(f.fld_6845.value(), 27000.0);
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(QString(block.valueOf(60835)), QStringLiteral("27000.00"));
    f.fld_line1 = -500.0;
    f.fld_6845 = 0.0;
    f.CalculateRefTC();
    f.CalculateEnd();
    QCOMPARE(f.fld_6085.value(), 0.0);
}

// T1256-1: line 1 = 10,000, line 2 = 210,000 held at 202,500: line 3 = 212,500,
// line 4 = 120,000; against 50,000 of tax the claim is 50,000 and 162,500 is unused.
// Lines 1, 2 and 2A of 100,000 each: 300,000, line 3 at most 225,000; line 4 =
// 120,000; against 200,000 of tax the claim is 120,000 and 225,000 - 120,000 =
// 105,000 is unused.
void TestManitobaCredits::ventureCapitalCredit()
{
    TaxData_T1256_1 f;
    f.fld_unusedlastyear = 10000.0;
    f.fld_60855 = 210000.0;
    f.fld_LineFrom428 = 50000.0;
    f.Calculate01();
    QCOMPARE(f.fld_60855.value(), 202500.0);
    QCOMPARE_MONEY(f.fld_totalcredit, 212500.0);
    QCOMPARE_MONEY(f.fld_maxallowance, 120000.0);
    QCOMPARE_MONEY(f.fld_CurClaim, 50000.0);
    QCOMPARE_MONEY(f.fld_unused, 162500.0);
    f.fld_unusedlastyear = 100000.0;
    f.fld_60855 = 100000.0;
    f.fld_60856 = 100000.0;
    f.fld_LineFrom428 = 200000.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_totalcredit, 225000.0);
    QCOMPARE_MONEY(f.fld_maxallowance, 120000.0);
    QCOMPARE_MONEY(f.fld_CurClaim, 120000.0);
    QCOMPARE_MONEY(f.fld_unused, 105000.0);
}

// T1256-2: line 1 = 1,000, line 2 = 30,000, line 3 = 5,000: line 4 = 35,000,
// line 5 = 36,000, line 6 = 27,000 refundable, line 10 = 9,000, line 13 =
// 40,500; against 4,000 of tax line 14 = 4,000 and line 17 = 5,000.
// Line 1 = 0 and line 4 = 20,000: line 6 = line 5, nothing left to claim.
void TestManitobaCredits::employeeSharePurchaseCredit()
{
    TaxData_T1256_2 f;
    f.fld_UnusedAmount = 1000.0;
    f.fld_Line1 = 30000.0;
    f.fld_Line2 = 5000.0;
    f.CalculateRefCredit();
    f.fld_line5 = 4000.0;
    f.CalculateNonRefCredit();
    QCOMPARE_MONEY(f.fld_6094, 35000.0);
    QCOMPARE_MONEY(f.fld_after_6094, 36000.0);
    QCOMPARE_MONEY(f.fld_RefCredit, 27000.0);
    QCOMPARE_MONEY(f.fld_line8, 9000.0);
    QCOMPARE_MONEY(f.fld_line11, 40500.0);
    QCOMPARE_MONEY(f.fld_NonRefCredit, 4000.0);
    QCOMPARE_MONEY(f.fld_line15, 5000.0);
    f.fld_UnusedAmount = 0.0;
    f.fld_Line1 = 20000.0;
    f.fld_Line2 = 0.0;
    f.CalculateRefCredit();
    f.CalculateNonRefCredit();
    QCOMPARE_MONEY(f.fld_RefCredit, f.fld_after_6094.value());
    QCOMPARE_MONEY(f.fld_NonRefCredit, 0.0);
    QCOMPARE_MONEY(f.fld_line15, 0.0);
}

// T1241: line 1 = 100, line 2 = 1,000 at 30% = 300; line 5 = 400; against 250
// of tax line 8 = 250 and line 11 = 150. Typed 500 is held at 250; typed 100 stays
// and leaves 300 unused.
void TestManitobaCredits::mineralExplorationCredit()
{
    TaxData_T1241New f;
    f.fld_carryforward = 100.0;
    f.fld_box144 = 1000.0;
    f.fld_line69from428 = 250.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_68850, 300.0);
    QCOMPARE_MONEY(f.fld_creditavailable, 400.0);
    QCOMPARE_MONEY(f.fld_currentclaim, 250.0);
    QCOMPARE_MONEY(f.fld_unused, 150.0);
    f.fld_ovewrite_claim = 1;
    f.fld_currentclaim = 500.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_currentclaim, 250.0);
    f.fld_currentclaim = 100.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_currentclaim, 100.0);
    QCOMPARE_MONEY(f.fld_unused, 300.0);
}

// A negative claim would raise the Manitoba tax: a claim typed as -50, or a
// negative carry-forward, claims 0.
void TestManitobaCredits::mineralExplorationClaimIsNeverNegative()
{
    TaxData_T1241New f;
    f.fld_carryforward = 100.0;
    f.fld_box144 = 1000.0;
    f.fld_line69from428 = 250.0;
    f.fld_ovewrite_claim = 1;
    f.fld_currentclaim = -50.0;
    f.Calculate01();
    QCOMPARE(f.fld_currentclaim.value(), 0.0);
    QCOMPARE_MONEY(f.fld_unused, 400.0);
    f.fld_ovewrite_claim = 0;
    f.fld_carryforward = -1000.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_creditavailable, -700.0);
    QCOMPARE(f.fld_currentclaim.value(), 0.0);
}

void TestManitobaCredits::investmentCreditsCarryForward()
{
    TaxData_T1241New mineral;
    QVERIFY(!mineral.ShouldBeImported(0, PROV_MB));
    mineral.fld_unused = 150.0;
    mineral.fld_box144 = 1000.0;
    QVERIFY(mineral.ShouldBeImported(0, PROV_MB));
    mineral.ChangeToNewYearData(false);
    QCOMPARE(mineral.fld_carryforward.value(), 150.0);
    TaxData_T1256New ced;
    ced.fld_unused_entcredit = 3500.0;
    QVERIFY(ced.ShouldBeImported(0, PROV_MB));
    ced.ChangeToNewYearData(false);
    QCOMPARE(ced.fld_line1.value(), 3500.0);
}

// T1294: 10,000 x 15% + 4,000 x 7.5% + 2,000 x 10% = 1,500 + 300 + 200 = 2,000.
void TestManitobaCredits::greenEnergyCredit()
{
    TaxData_T1294 f;
    f.fld_line1_a = 10000.0;
    f.fld_line2_a = 4000.0;
    f.fld_line3_a = 2000.0;
    f.Calculate01();
    QCOMPARE_MONEY(f.fld_line1, 1500.0);
    QCOMPARE_MONEY(f.fld_line2, 300.0);
    QCOMPARE_MONEY(f.fld_line3, 200.0);
    QCOMPARE_MONEY(f.fld_line4, 2000.0);
}

// T1299: salaries 100,000, contracted labour 20,000 x 65% = 13,000; line 5 =
// 113,000; pages 300 of 400: line 8 = 0.75, line 9 = 84,750; with 5,000 of
// advances 89,750 x 40% = 35,900; printing 10,000 x 15% = 1,500; credit
// 37,400. No pages at all: line 9 is 0. Labour costs of 300,000 give the
// 100,000 maximum.
void TestManitobaCredits::bookPublishingCredit()
{
    CTaxData_T1299 f;
    f.setMainTaxProvince(PROV_MB);
    f.fld_salary = 100000.0;
    f.fld_feepaid = 20000.0;
    f.fld_pages1 = 300.0;
    f.fld_pages2 = 400.0;
    f.fld_money_inadv = 5000.0;
    f.fld_print_cost2 = 10000.0;
    f.Calculate();
    QCOMPARE_MONEY(f.fld_allowable_amount, 13000.0);
    QCOMPARE_MONEY(f.fld_total_cost, 113000.0);
    QCOMPARE(f.fld_line8.value(), 0.75);
    QCOMPARE_MONEY(f.fld_line9, 84750.0);
    QCOMPARE_MONEY(f.fld_b4_rate, 89750.0);
    QCOMPARE_MONEY(f.fld_after_rate, 35900.0);
    QCOMPARE_MONEY(f.fld_print_bonus, 1500.0);
    QCOMPARE_MONEY(f.fld_credit, 37400.0);
    f.fld_pages2 = 0.0;
    f.Calculate();
    QCOMPARE(f.fld_line8.value(), 0.0);
    QCOMPARE_MONEY(f.fld_line9, 0.0);
    QCOMPARE_MONEY(f.fld_b4_rate, 5000.0);
    f.fld_money_inadv = 300000.0;
    f.Calculate();
    QCOMPARE_MONEY(f.fld_after_rate, 100000.0);
    std::list<CString> messages;
    QCOMPARE(f.Validate(0, messages), 0);
    f.setMainTaxProvince(PROV_ON);
    QCOMPARE(f.Validate(0, messages), 1);
    QVERIFY(!f.ShouldBeImported(0, PROV_MB));
}

// The rebate ended after 2017: the worksheet lines are worked (fees of 6,000:
// 10% = 600 -> 500 a year, 60% = 3,600 lifetime) but the claim is 0.
void TestManitobaCredits::tuitionRebateClaimsNothing()
{
    TaxData_T1005 f;
    f.fld_6084 = "2016";
    f.fld_rebate = 2000.0;
    f.fld_6087 = 4000.0;
    f.fld_line75_fromMBTax = 1000.0;  // as a stored form may hold it
    f.Calculate();
    QCOMPARE(QString(f.fld_6084_print.str()), QStringLiteral("16"));
    QCOMPARE_MONEY(f.fld_6087_after, 6000.0);
    QCOMPARE_MONEY(f.fld_after_rate1, 500.0);
    QCOMPARE_MONEY(f.fld_after_rate2, 3600.0);
    QCOMPARE_MONEY(f.fld_totalrebate_avail, 3600.0);
    QCOMPARE(f.fld_claim.value(), 0.0);
    f.fld_6084 = "7";
    f.fld_6087 = 48000.0;
    f.Calculate();
    QCOMPARE(QString(f.fld_6084_print.str()), QStringLiteral("7"));
    QCOMPARE_MONEY(f.fld_after_rate2, 25000.0);
    QVERIFY(!f.ShouldBeImported(0, PROV_MB));
}

void TestManitobaCredits::tuitionRebateChecks_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("outside");
    QTest::addColumn<double>("fees");
    QTest::addColumn<QStringList>("messages");
    const QString remove = "Please remove this tax form, it is not applicable.";
    const QString range = "Field 6084 must be between year 2009 and the tax year.";
    const QString needs6084 = "Field 6088 requires field 6084 and/or 6087.";
    const QString together = "Field 6084 requires field 6087, and vice versa.";
    QTest::newRow("another province") << int(PROV_ON) << "2016" << false << 100.0 << QStringList{remove};
    QTest::newRow("2009 accepted") << int(PROV_MB) << "2009" << false << 100.0 << QStringList{};
    QTest::newRow("2008 refused") << int(PROV_MB) << "2008" << false << 100.0 << QStringList{range};
    QTest::newRow("2025 refused") << int(PROV_MB) << "2025" << false << 100.0 << QStringList{range};
    QTest::newRow("not a year") << int(PROV_MB) << "abc" << false << 100.0 << QStringList{range};
    QTest::newRow("outside with nothing") << int(PROV_MB) << "  " << true << 0.0 << QStringList{needs6084};
    QTest::newRow("fees alone") << int(PROV_MB) << "" << true << 100.0 << QStringList{together};
    QTest::newRow("both") << int(PROV_MB) << "2015" << true << 100.0 << QStringList{};
}

void TestManitobaCredits::tuitionRebateChecks()
{
    QFETCH(int, province);
    QFETCH(QString, year);
    QFETCH(bool, outside);
    QFETCH(double, fees);
    QFETCH(QStringList, messages);
    TaxData_T1005 f;
    f.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
    f.fld_6084 = year;
    f.fld_6088 = outside ? 1 : 0;
    f.fld_6087 = fees;
    std::list<CString> out;
    QCOMPARE(f.Validate(0, out), int(messages.size()));
    QCOMPARE(texts(out), messages);
}

// A return file older than version 65859 holds T4164 without its rows 1, 5, 15
// and 18: reading it leaves them 0; the form writes all 21 from then on.
void TestManitobaCredits::odourControlFormKeepsOlderFiles()
{
    CTaxData_T4164 older;
    for (int i = 0; i < CTaxData_T4164::kFields; ++i)
        older.amount(i) = 10.0 + i;
    QByteArray bytes;
    {
        MyDataStream out(&bytes);
        older.Serialize(65800, gSerializeKey, out);
    }
    CTaxData_T4164 read;
    MyDataStream in(bytes);
    read.Serialize(65800, gSerializeKey, in);
    QVERIFY(in.ok());
    QCOMPARE(read.amount(0).value(), 0.0);   // fld_unused
    QCOMPARE(read.amount(1).value(), 11.0);  // fld_6132
    QCOMPARE(read.amount(4).value(), 0.0);   // fld_curyear_credit
    QCOMPARE(read.amount(16).value(), 0.0);  // fld_6142_notused, from 65889
    QCOMPARE(read.amount(20).value(), 30.0);
}

QTEST_GUILESS_MAIN(TestManitobaCredits)
#include "tst_manitoba_credits.moc"
