// The Manitoba manager's calculation hooks: what the Manitoba forms take from
// the federal return, the order they are worked in, and what goes back to T1
// lines 42800 and 47900.
#include "CMBTaxManager.h"
#include "CTaxData_T1299.h"
#include "Dependants.h"
#include "ManitobaFigures.h"
#include "ProvChecks.h"
#include "ProvSchedule11.h"
#include "ProvSpouseExchange.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1005.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <QRegularExpression>
#include <algorithm>

using namespace ManitobaFigures;
using ProvChecks::exceeds;

namespace {

constexpr int kSocialAssistanceCode = 14501;

// With equal net incomes one spouse, and only one, claims the family tax
// benefit's dependants: the one with the lower social insurance number, else
// the elder. Each return decides from its own T1, so the two agree.
bool claimsDependantsOnEqualIncomes(const TaxData_T1New& t1)
{
    static const QRegularExpression notDigit(QStringLiteral("\\D"));
    const QString own = QString(t1.fld_SinNum.str()).remove(notDigit);
    const QString spouse = QString(t1.fld_SinNumOfSpouse.str()).remove(notDigit);
    if (!own.isEmpty() && !spouse.isEmpty() && own != spouse)
        return own < spouse;
    const QDate born = t1.fld_DOB.date();
    const QDate spouseBorn = t1.fld_DOBSpouse.date();
    if (born.isValid() && spouseBorn.isValid() && born != spouseBorn)
        return born < spouseBorn;
    return true;
}

// The further T1 lines MB428 takes as they stand.
const ProvT1Line kT1Lines[] = {
    {"fld_Line427FromS1", "fld_40427"},
    {"fld_ws_6152.fld_taxableDividends", "fld_12000"},
};

} // namespace

std::pair<const ProvT1Line*, size_t> CMBTaxManager::t1Lines() const { return {kT1Lines, std::size(kT1Lines)}; }

void CMBTaxManager::take428Lines(TaxData_MB_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    f.fld_5830 = t1.fld_ws_b31220.isChecked() ? kVolunteerAmount : 0.0;
    f.fld_5845 = t1.fld_ws_b31240.isChecked() ? kVolunteerAmount : 0.0;
    f.fld_pension_inc = std::min(kCredits.pensionMax, t1.fld_314.value());
    // Without a spouse the adoption expenses are the federal ones; with one, the
    // Manitoba worksheet keeps its own split.
    if (!t1.HasSpouse())
        f.fld_ws58330.copyFrom(t1.m_wsAdoption);
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;

    TaxData_MB_Sch2* s2 = mbSch2();
    if (TaxData_MB_428A* benefit = mb428A()) {
        const bool fromSpouse = t1.CanClaimSpouse() && s2;
        benefit->fld_t1_236 = t1.fld_236 + t1.fld_PostBankruptNetIncome;
        benefit->m_bAge65 = t1.IsAgeNotUnder65();
        benefit->m_bSpouseAgeTransfer = fromSpouse && exceeds(s2->fld_1, 0.0) && exceeds(s2->fld_1, s2->fld_59120);
        benefit->m_bSpouseDisabilityTransfer =
            fromSpouse && exceeds(s2->fld_3, 0.0) && exceeds(s2->fld_result, s2->fld_4);
    }
    // The couple exchange that follows says again whether the spouse's Manitoba return gave its amounts.
    if (s2)
        s2->m_bFromPartner = false;
    if (TaxData_MB_Credit* credit = mb479())
        credit->m_bSocialAssistance = exceeds(t1.fld_145, 0.0);
}

void CMBTaxManager::fillSchedule11(TaxData_MB_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_MB_Sch11* s11 = mbSch11();
    if (s11)
        ProvSchedule11::takeFederal(*s11, in.sch11);
    claimTuition(f, s11, kFirstBracketTop, kLowestRate, in.t1206);
}

void CMBTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner)
{
    if (!partner)
        return;
    using namespace ProvSpouseExchange;
    // Only a Manitoba return gives Manitoba amounts: for a spouse of another
    // province line 1 is worked from the spouse's net income and the other
    // lines stay as entered.
    TaxData_MB_Sch2* s2 = mbSch2();
    if (s2 && m_t1 && partner->getProvince() == PROV_MB) {
        // The spouse's age amount is prorated to this person's days in Canada
        // when only this person is prorated as an immigrant or emigrant.
        const PartnerCreditAmounts amounts = PartnerCreditAmounts::readFor(*partner, *m_t1, returnFacts());
        s2->fld_1 = amounts.age;
        s2->fld_2 = amounts.pension;
        s2->fld_3 = amounts.disability;
        s2->fld_SpF58040 = amounts.basicPersonal;
        // Manitoba's line 28 also counts the volunteer and fitness amounts, and the
        // children's arts amount (5841, among the further amounts).
        s2->fld_SpLine24 = amounts.line24 + amounts.line24Further + partnerAmount(*partner, 5830)
                           + partnerAmount(*partner, 5845) + partnerAmount(*partner, 5839);
        s2->fld_SpF58560 = amounts.tuition;
        s2->m_bFromPartner = true;
    }
    if (TaxData_MB_Credit* credit = mb479()) {
        const int spouseAssistance = partnerFlag(*partner, kSocialAssistanceCode);
        credit->m_bSpouseNoSocialAssistance = spouseAssistance == 0;
        credit->m_bSpouseSocialAssistance = spouseAssistance != 0;
    }
}

void CMBTaxManager::takeAfterExchangeLines(TaxData_MB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    fillFamilyTaxBenefit(t1);
    takeMedicalAndSplitIncome(f, t1, in);
    f.fld_fromT691 = in.t691 ? in.t691->getProvAMTAmount() : 0.0;
    // The T2203 share counts as all of it until the program hands T2203 in.
    f.fld_t2203_mb_percent = 100.0;
}

// Line 73: the T2036 credit of each country, on Manitoba's tax of line 72, in
// the person's main tax province only and not with minimum tax.
bool CMBTaxManager::claimsForeignTaxCredit(const TaxData_MB_Tax& f, const TaxData_T1New&)
{
    return f.getMainTaxProvince() == PROV_MB && f.fld_minimum_tax.value() < ProvChecks::kMargin;
}

void CMBTaxManager::finishTax(TaxData_MB_Tax& f, TaxData_T1New&, const Prov428AfterInputs&)
{
    f.CalculateBeforeMineralExplorationTaxCredit();
    claimInvestmentCredits();
    f.CalculateTax();
}

void CMBTaxManager::fillFamilyTaxBenefit(TaxData_T1New& t1)
{
    TaxData_MB_Tax* f = mb428();
    TaxData_MB_428A* benefit = mb428A();
    if (!benefit) {
        f->fld_6147 = 0.0;
        return;
    }
    const ProvReturnFacts& facts = f->m_facts;
    const DependantInfoStruct* deps = m_depInfo;
    benefit->m_nInfirmDeps18 = deps ? deps->GetInfirmDependantsNumberNotUnderAge(18) : 0;
    benefit->m_nChildren = deps ? deps->GetDepChildrenNumberBetweenAges(0, 18) : 0;
    benefit->m_dDepAmount = f->fld_dep_amount.value();
    benefit->m_dSpouseAmount = f->fld_spouse_amount.value();
    benefit->m_dDaysInYear = facts.daysInYear;
    benefit->m_dPeriodDays = facts.daysPeriod;
    benefit->m_bHasSpouse = t1.HasSpouse();
    const double spouseNetIncome = t1.m_wsSpouseInc.fld_SpouseIncomeLine236;
    benefit->m_bHigherIncome = !t1.HasSpouse() || exceeds(t1.fld_236, spouseNetIncome)
                               || (!exceeds(spouseNetIncome, t1.fld_236) && claimsDependantsOnEqualIncomes(t1));
    benefit->m_bClaimsDisability = t1.m_ws31600.fld_ws316_claim.isChecked();
    benefit->Calculate01();
    f->fld_6147 = benefit->fld_familyreduction.value();
}

// Each investment credit is claimed against the Manitoba tax the ones before it left.
void CMBTaxManager::claimInvestmentCredits()
{
    TaxData_MB_Tax* f = mb428();
    if (TaxData_T1256New* ced = t1256()) {
        ced->fld_line61MB428 = f->fld_b4_6083.value();
        ced->CalculateEnd();
        f->fld_60830 = ced->fld_6085.value();
    } else {
        f->fld_60830 = 0.0;
    }
    f->CalculateBeforeT1256_1();
    if (TaxData_T1256_1* venture = t1256_1()) {
        venture->fld_LineFrom428 = f->fld_b4_6085.value();
        venture->Calculate01();
        f->fld_60850 = venture->fld_CurClaim.value();
    } else {
        f->fld_60850 = 0.0;
    }
    f->CalculateBeforeT1256_2();
    if (TaxData_T1256_2* shares = t1256_2()) {
        shares->fld_line5 = f->fld_b4_60860.value();
        shares->CalculateNonRefCredit();
        f->fld_60860 = shares->fld_NonRefCredit.value();
    } else {
        f->fld_60860 = 0.0;
    }
    f->CalculateBeforeT1241();
    if (TaxData_T1241New* mineral = t1241()) {
        mineral->fld_line69from428 = f->fld_b4_6092.value();
        mineral->Calculate01();
        f->fld_60920 = mineral->fld_currentclaim.value();
    } else {
        f->fld_60920 = 0.0;
    }
}

double CMBTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5)
{
    TaxData_MB_Credit* credit = mb479();
    if (!credit)
        return 0.0;
    fillCreditInputs(t1, sch5);
    credit->CalculateBeforeOdourCredit();
    fillCreditsFromOtherForms(t1);
    credit->CalculateCredit();
    t1.m_manitobaAdjustedFamilyIncome = credit->fld_adjusted_family_income.value();
    return credit->fld_mb_credit;
}

void CMBTaxManager::fillCreditInputs(TaxData_T1New& t1, TaxData_Sch5* sch5)
{
    TaxData_MB_Credit* credit = mb479();
    const ProvReturnFacts facts = returnFacts();
    credit->m_bHasSpouse = t1.HasSpouse();
    credit->m_bWidowed = t1.IsWidowedInTaxYear();
    credit->m_bSpouseAge65 = t1.IsSpouseAgeNotUnder65();
    credit->m_dPeriodDays = facts.daysPeriod;
    credit->m_dDaysInYear = facts.daysInYear;
    credit->fld_ws_bSpouseNonResident = t1.fld_bSpouseNonResident.value();
    if (credit->fld_bClaimPersonCredit.isChecked() && t1.m_ws31600.fld_ws316_claim.isChecked() && credit->fld_6095 < 1.0)
        credit->fld_6095 = 1.0;
    // Lines 1, 2 and 4 of both columns: the net incomes with the post-bankruptcy
    // and split-income parts.
    const DataWST1SpouseInc& spouseIncome = t1.m_wsSpouseInc;
    const double netIncome = t1.fld_236 - t1.m_foreclosureAmount + t1.fld_PostBankruptNetIncome
                             + t1.m_ws23200.fld_ws_232_6836;
    const double spouseNetIncome =
        spouseIncome.fld_SpouseIncomeLine236 - spouseIncome.fld_5230 + spouseIncome.fld_5368;
    credit->takeFamilyIncome(t1, netIncome, spouseNetIncome);
    credit->m_nAge = t1.GetAge();
    credit->m_bAge65 = t1.IsAgeNotUnder65();
    credit->m_bAge55 = t1.GetAge() >= kHomeownerSchoolAge;
    credit->m_bEligibleDependant = sch5 && sch5->fld_idxDep > 0;
}

// Lines 87, 91, 95 and 97 from the forms that work them out.
void CMBTaxManager::fillCreditsFromOtherForms(TaxData_T1New& t1)
{
    TaxData_MB_Credit* credit = mb479();
    if (TaxData_T1294* green = t1294()) {
        green->Calculate01();
        credit->fld_61380 = green->fld_line4.value();
    } else {
        credit->fld_61380 = 0.0;
    }
    if (CTaxData_T1299* books = t1299()) {
        copyIdentity(t1, books->fld_name, books->fld_SIN, books->fld_addr);
        books->Calculate();
        credit->fld_6143 = books->fld_credit.value();
    } else {
        credit->fld_6143 = 0.0;
    }
    if (TaxData_T1256New* ced = t1256()) {
        ced->CalculateRefTC();
        credit->fld_61484 = ced->fld_RefTC.value();
    } else {
        credit->fld_61484 = 0.0;
    }
    if (TaxData_T1256_2* shares = t1256_2()) {
        shares->CalculateRefCredit();
        credit->fld_61490 = shares->fld_RefCredit.value();
    } else {
        credit->fld_61490 = 0.0;
    }
    // The tuition fee rebate ended: a stored T1005 shows its lines and claims nothing.
    if (TaxData_T1005* rebate = t1005())
        rebate->Calculate();
}
