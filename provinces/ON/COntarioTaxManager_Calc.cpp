// The Ontario manager's calculation hooks: what the Ontario forms take from the
// federal return, the order they are worked in, and what goes back to T1 lines
// 42800 and 47900.
#include "COntarioTaxManager.h"
#include "DateUtil.h"
#include "OntarioFigures.h"
#include "OntarioStoredForms.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "ProvSplitIncomeTax.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_T1New.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace OntarioFigures;

namespace {

// Whether the seniors care at home credit may be claimed: 70 or older, or a
// spouse who is.
bool seniorsCareEligible(const TaxData_T1New& t1)
{
    return t1.GetAge() >= kSeniorsCareAge || (t1.CanClaimSpouse() && t1.GetSpouseAge() >= kSeniorsCareAge);
}

// Whether the spouse's income counts for the seniors care credit: a person
// widowed in the year counts it only when the change was on 31 December.
bool countsSpouseIncomeForSeniorsCare(const TaxData_T1New& t1)
{
    if (t1.IsWidowedInTaxYear()) {
        const QDate d = t1.fld_ws_maritalchg_date.date();
        return d.isValid() && d.month() == 12 && d.day() == 31;
    }
    return t1.CanClaimSpouse();
}

} // namespace

void COntarioTaxManager::take428Lines(TaxData_ON_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    // Without a spouse the adoption expenses are the federal ones; with one, the
    // Ontario worksheet keeps its own split.
    if (!f.m_facts.hasSpouse)
        f.fld_ws58330.copyFrom(t1.m_wsAdoption);
    f.fld_5836 = std::min(kCredits.pensionMax, t1.fld_314.value());
    // The other than eligible dividends come from worksheet D1 (none without it).
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
    // The infirm dependants: the eligible dependant first, then Schedule 5's.
    const TaxData_Sch5* sch5 = in.sch5;
    f.fld_5819_dep[0].fld_depIndex =
        sch5 && sch5->IsEligibleForInfirmDepAmount(sch5->fld_idxDep) ? sch5->fld_idxDep.value() : 0;
    for (int i = 1; i < 4; ++i)
        f.fld_5819_dep[i].fld_depIndex = sch5 ? sch5->infirmDep[i - 1].idx.value() : 0;
}

void COntarioTaxManager::fillSchedule11(TaxData_ON_Tax& f, const Prov428BeforeInputs&)
{
    TaxData_ON_Sch11* s11 = onSch11();
    if (!s11) {
        f.fld_5856 = 0.0;
        return;
    }
    // Above the first bracket the taxable income that the lowest rate would tax.
    s11->fld_7 = ProvChecks::exceeds(f.fld_t1_260, kFirstBracketTop) ? f.fld_tax_inc_tax / kLowestRate
                                                                     : f.fld_t1_260.value();
    s11->fld_8 = creditsBeforeTuition(f);
    s11->Calculate01();
    f.fld_5856 = s11->fld_10.value();
}

void COntarioTaxManager::takeAfterExchangeLines(TaxData_ON_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    f.fld_5868 = t1.GetMedExpForLine330(kMedAttendantCap, kMedAttendantCapAtDeath, kMedVanCap, kMedMovingCap);
    f.fld_5872 = t1.GetMedExpForLine331(kCredits.medicalRate, kMedOtherDepThreshold, kMedOtherDepMaxClaim,
                                        kMedAttendantCap, kMedVanCap, kMedMovingCap);
    // The split-income tax (line 54) comes at T1206's Ontario rate, which has
    // the surtax built in: line 65 takes it out of what the surtax is worked on.
    f.fld_61510 = ProvSplitIncomeTax::beforeCredits(in.t1206);
    // The additional tax for minimum tax purposes is worked from T691 line 95.
    f.fld_Line95FromT691 = in.t691 ? std::max(0.0, in.t691->fld_95.value()) : 0.0;
    // The T2203 share counts as none until the program hands that form in.
    f.fld_t2203_on_percent = 100.0;
}

// From line 82, the foreign tax credit, down to line 88: the low-income
// credit (ON428-A) and the reductions before the health premium.
void COntarioTaxManager::finishTax(TaxData_ON_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    f.CalculateForeignTaxCredit();
    takeLowIncomeCredit(f, t1);
    // The health premium counts the split income that line 23200 took out.
    f.m_splitIncomeForOHP = in.t1206 ? in.t1206->fld_6836.value() : 0.0;
    f.CalculateB4HealthPremium();
}

void COntarioTaxManager::takeLowIncomeCredit(TaxData_ON_Tax& f, const TaxData_T1New& t1)
{
    TaxData_ON428_A* a = on428A();
    if (!a) {
        f.fld_62140 = 0.0;
        return;
    }
    a->m_bEligible = t1.isClaimAllowed(PROV_ON, 62140) && f.fld_Line95FromT691 < ProvChecks::kMargin;
    if (t1.HasSpouse() && !t1.IsDeceased()) {
        const auto spouse = ProvSpouseExchange::SpouseIncomeLines::fromOwnReturn(t1);
        a->fld_SpouseLine23600 = t1.getSpouseNetIncForSpouseCredit(true);
        a->fld_SpouseLine21300 = spouse.line21300;
        a->fld_SpouseLine23200 = spouse.rdspRepayment;
        a->fld_SpouseLine11700 = spouse.line11700;
        a->fld_SpouseLine12500 = spouse.line12500;
        a->m_bSingle = false;
    } else {
        a->m_bSingle = true;
    }
    a->fld_Line10100 = t1.fld_101.value();
    a->fld_Line10400 = t1.fld_104.value();
    a->fld_Line23600 = t1.getNetIncForCredit(9);
    a->fld_Line21300 = t1.fld_213.value();
    a->fld_Line11700 = t1.fld_UUCB.value();
    a->Calculate01();
    f.fld_62140 = a->GetResult();
}

// The health premium (line 89) comes after the split-income comparison of line 88.
double COntarioTaxManager::taxForLine42800(TaxData_ON_Tax& f)
{
    f.CalculateTax();
    return f.fld_ontax;
}

double COntarioTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5*)
{
    const DataWST1SpouseInc& spouseInc = t1.m_wsSpouseInc;
    TaxData_ON_Tax* f = on428();
    if (TaxData_ON_BEN* ben = onBen()) {
        ben->takeFamilyIncome(t1, t1.fld_236 - t1.m_foreclosureAmount,
                              spouseInc.fld_SpouseIncomeLine236 - spouseInc.fld_5230);
        ben->m_bHasSpouse = t1.HasSpouse();
        ben->m_bMaritalChange = t1.fld_m_bMarritalChange.isChecked();
        ben->m_bSpouseNonResident = t1.fld_bSpouseNonResident.isChecked();
        ben->Calculate01();
    }
    TaxData_ON_Credit* credit = on479();
    if (!credit)
        return 0.0;
    const double splitIncome = t1.m_ws23200.fld_ws_232_6836;
    credit->fld_F23600 = t1.fld_236 - t1.m_foreclosureAmount + splitIncome;
    credit->fld_F23600Spouse = countsSpouseIncomeForSeniorsCare(t1)
                                   ? spouseInc.fld_SpouseIncomeLine236 - spouseInc.fld_5230 + spouseInc.fld_5368
                                   : 0.0;
    credit->m_bDeceased = t1.IsDeceased();
    credit->m_bBankrupt = t1.IsBankrupt();
    credit->m_age = t1.GetAge();
    credit->m_bSeniorsCareEligible = seniorsCareEligible(t1);
    credit->fld_F58769 = f ? f->fld_5876.value() : 0.0;

    if (TaxData_ON479_A* care = on479A()) {
        care->fld_23600 = std::max(0.0, t1.fld_236 + splitIncome);
        if (!care->fld_ws_overwrite_23600_2.isChecked())
            care->fld_23600_2 = t1.fld_SpouseF236 + spouseInc.fld_5368;
        care->fld_23600_2.floorAtZero();
        care->fld_21400 = t1.fld_214.value();
        care->fld_23500 = t1.fld_235.value();
        care->Calculate01();
        credit->fld_63050 = care->fld_result.value();
    } else {
        credit->fld_63050 = 0.0;
    }
    if (CTaxData_T1221* t1221Form = t1221()) {
        t1221Form->fld_year = QString::number(kTaxYear);
        copyIdentity(t1, t1221Form->fld_name, t1221Form->fld_SIN, t1221Form->fld_address);
        t1221Form->Calculate01();
        credit->fld_63220 = t1221Form->fld_exp_total.value();
    } else {
        credit->fld_63220 = 0.0;
    }
    credit->Calculate01();
    return credit->fld_OnCredit;
}

void COntarioTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* partner)
{
    if (!partner || !m_t1 || !partner->taxT1())
        return;
    const TaxData_T1New& own = *m_t1;
    const TaxData_T1New& other = *partner->taxT1();
    auto fillCare = [](TaxData_ON479_A* care, const TaxData_T1New& spouse) {
        if (!care)
            return;
        care->fld_21400_2 = spouse.fld_214.value();
        care->fld_23500_2 = spouse.fld_235.value();
    };
    auto fillLift = [](TaxData_ON428_A* lift, const TaxData_T1New& spouse) {
        if (!lift)
            return;
        const auto lines = ProvSpouseExchange::SpouseIncomeLines::fromPartnerReturn(spouse);
        lift->fld_SpouseLine21300 = lines.line21300;
        lift->fld_SpouseLine23200 = lines.rdspRepayment;
        lift->fld_SpouseLine11700 = lines.line11700;
        lift->fld_SpouseLine12500 = lines.line12500;
    };
    fillCare(on479A(), other);
    fillLift(on428A(), other);
    if (auto* ontarioPartner = dynamic_cast<COntarioTaxManager*>(partner)) {
        fillCare(ontarioPartner->on479A(), own);
        fillLift(ontarioPartner->on428A(), own);
    }
}
