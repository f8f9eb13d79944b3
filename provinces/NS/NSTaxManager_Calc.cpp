// The Nova Scotia manager's calculation hooks: what the Nova Scotia forms take
// from the federal return, the order they are worked in, and what goes back to
// T1 lines 42800 and 47900.
#include "Dependants.h"
#include "NSTaxManager.h"
#include "NovaScotiaFigures.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "ProvForeignTaxCredit.h"
#include "ProvSchedule11.h"
#include "ProvSpouseExchange.h"
#include "ProvSplitIncomeTax.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_NSInvestmentCredit.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace NovaScotiaFigures;
using ProvChecks::nonZero;

namespace {


// A son or daughter among the dependants: the person is a parent.
bool isParent(const DependantInfoStruct* deps)
{
    for (int n = 1; deps && n <= deps->count(); ++n)
        if (const _OneDependantInfoStru* d = deps->dependant(n); d && (d->relationship == 0 || d->relationship == 1))
            return true;
    return false;
}

// The dependent children aged 0 to 18 the low-income tax reduction counts: not
// the child claimed as eligible dependant, who has line 70 of its own.
int childrenForReduction(const DependantInfoStruct* deps, bool eligibleDependant, int eligibleIndex)
{
    if (!deps)
        return 0;
    int children = deps->GetDepChildrenNumberBetweenAges(0, 18);
    const _OneDependantInfoStru* d = eligibleDependant ? deps->dependant(eligibleIndex) : nullptr;
    if (d && d->isChild() && d->age() >= 0 && d->age() <= 18)
        --children;
    return std::max(0, children);
}

} // namespace

void NSTaxManager::take428Lines(TaxData_NS_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    const ProvReturnFacts& facts = f.m_facts;
    f.m_postBankruptNetIncome = facts.bankrupt ? t1.fld_PostBankruptNetIncome.value() : 0.0;
    f.m_supplementIncome = t1.fld_260 + f.m_postBankruptNetIncome;

    // Adjusted family income, lines 61, 62 and 64: the person's lines, and the
    // spouse's for a person with a spouse.
    const DataWST1SpouseInc& spouse = t1.m_wsSpouseInc;
    f.takeFamilyIncome(t1, t1.fld_236 - t1.m_foreclosureAmount, spouse.fld_SpouseIncomeLine236 - spouse.fld_5230,
                       facts.hasSpouse);

    f.fld_pension_inc = Prov428Credits::pensionAmount(kCredits, t1.fld_314);
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
    f.m_widowed = t1.IsWidowedInTaxYear();
    f.m_eligibleDependant = nonZero(t1.fld_30400) || nonZero(f.fld_dep_amount);
    f.m_bankruptMonths = t1.GetBankruptMonthsInTaxYear();
    // Old enough, or with a spouse, or a parent.
    f.m_lowIncomeEligible = t1.GetAge() >= kLowIncomeMinAge || facts.hasSpouse || isParent(m_depInfo);
}

void NSTaxManager::fillSchedule11(TaxData_NS_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_NS_Sch11* s11 = nsSch11();
    if (!s11) {
        f.fld_tuition = 0.0;
        return;
    }
    ProvSchedule11::takeFederal(*s11, in.sch11);
    // Above the first bracket the taxable income that the lowest rate would tax.
    s11->fld_7 = ProvChecks::exceeds(f.fld_t1_260, kFirstBracketTop) ? f.fld_tax_inc_tax / kLowestRate
                                                                      : f.fld_t1_260.value();
    // Split income taxed on T1206 counts too.
    if (in.t1206)
        s11->fld_7 += in.t1206->fld_ProvTOSITaxInc.value();
    s11->fld_8 = creditsBeforeTuition(f);
    s11->Calculate01();
    f.fld_tuition = s11->fld_13.value();
}

void NSTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2,
                                             TaxData_Sch3* sch3, TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209, TaxData_T691New* t691,
                                             CTaxData_T1219* t1219, TaxData_T2017New* t2017)
{
    m_t225ThisPass = false;
    m_t224ThisPass = false;
    Prov428Manager::CalcProvTax_AfterExchData(t1, t2203, sch2, sch3, sch9, t1206, t2209, t691, t1219, t2017);
}

void NSTaxManager::takeAfterExchangeLines(TaxData_NS_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    takeMedicalAndSplitIncome(f, t1, in);
    f.m_childrenForReduction = childrenForReduction(m_depInfo, f.m_eligibleDependant, f.fld_5816_dep.fld_depIndex);
    f.fld_fromT691 = in.minimumTaxCarryOver();
    // The T2203 share counts as all of it: Nova Scotia is the only province.
    f.fld_t2203_ns_percent = 100.0;
}

void NSTaxManager::finishTax(TaxData_NS_Tax& f, TaxData_T1New&, const Prov428AfterInputs&)
{
    f.CalculateBeforeEquityTaxCredit();
    if (TaxData_T1285New* equity = t1285()) {
        equity->fld_line76_fromNS428 = f.fld_LSVC_Credit_After.value();
        equity->Calculate01();
        f.fld_Equity_Credit = equity->fld_cur_claim.value();
    } else {
        f.fld_Equity_Credit = 0.0;
    }
    f.CalculateBeforeInnoTaxCredit();
    f.CalculateBeforeVentureTaxCredit();
    f.CalculateTax();
}

// T225 and then T224 are worked after the Nova Scotia tax: each reduces the tax
// that the previous credits left (lines 89 and 91), and NS428 takes its claim
// (lines 90 and 92) into the tax of the next pass.
int NSTaxManager::beforeCalcFormData(int formType, CTaxData_Form* form)
{
    TaxData_NS_Tax* f = ns428();
    auto* credit = dynamic_cast<TaxData_NSInvestmentCredit*>(form);
    if (!f || !credit || (formType != FORM_T225 && formType != FORM_T224))
        return 0;
    credit->fld_line2 = formType == FORM_T225 ? f->fld_b4_T225.value() : f->fld_b4_T224.value();
    credit->m_taxFromProvince = true;
    return 0;
}

int NSTaxManager::afterCalcFormData(int formType, CTaxData_Form* form)
{
    TaxData_NS_Tax* f = ns428();
    auto* credit = dynamic_cast<TaxData_NSInvestmentCredit*>(form);
    if (!f || !credit)
        return 0;
    if (formType == FORM_T225) {
        f->fld_T225Credit = credit->fld_Claim.value();
        f->m_t225Claimed = m_t225ThisPass = true;
        // T224 reduces what T225's claim of this pass leaves.
        f->CalculateBeforeVentureTaxCredit();
    } else if (formType == FORM_T224) {
        f->fld_T224Credit = credit->fld_Claim.value();
        f->m_t224Claimed = m_t224ThisPass = true;
    }
    return 0;
}

// A claim a T225 or T224 gave NS428 goes with the form: once the form is no
// longer in the return its line is 0 again (the next pass takes the tax again).
void NSTaxManager::forgetCreditsOfRemovedForms()
{
    TaxData_NS_Tax* f = ns428();
    if (!f)
        return;
    if (f->m_t225Claimed && !m_t225ThisPass) {
        f->fld_T225Credit = 0.0;
        f->m_t225Claimed = false;
    }
    if (f->m_t224Claimed && !m_t224ThisPass) {
        f->fld_T224Credit = 0.0;
        f->m_t224Claimed = false;
    }
}

double NSTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5*)
{
    forgetCreditsOfRemovedForms();
    TaxData_NS_Credit* credit = ns479();
    if (!credit)
        return 0.0;
    credit->m_bBankrupt = t1.IsBankrupt();
    credit->m_b62410Allowed = t1.isClaimAllowed(PROV_NS, 62410);
    // Volunteer firefighters (31220) and search and rescue volunteers (31240)
    // both qualify for the Nova Scotia volunteer credit.
    credit->m_bVolunteerOnReturn = t1.fld_ws_b31220.isChecked() || t1.fld_ws_b31240.isChecked();
    if (credit->m_bVolunteerOnReturn)
        credit->fld_ws_b62400 = true;
    credit->Calculate01();
    return credit->fld_TotalCredit;
}
