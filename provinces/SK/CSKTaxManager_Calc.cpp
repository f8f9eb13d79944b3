// The Saskatchewan manager's calculation hooks: what the Saskatchewan forms
// take from the federal return, the order they are worked in, and what goes
// back to T1 lines 42800 and 47900.
#include "CSKTaxManager.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "ProvSplitIncomeTax.h"
#include "SaskatchewanFigures.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "TaxData_T1New.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch3.h"
#include "t1206/TaxData_T1206New.h"
#include "t2017/TaxData_T2017New.h"
#include "t691/TaxData_T691New.h"

using namespace SaskatchewanFigures;

namespace {

// The further T1 lines SK428 takes as they stand.
const ProvT1Line kT1Lines[] = {
    // The volunteer claims follow the T1's boxes, ticked or cleared.
    {"fld_ws_b58315", "fld_ws_b31220"},
    {"fld_ws_b58316", "fld_ws_b31240"},
    {"fld_427FromS1", "fld_40427"},
    {"fld_ws_6152.fld_taxableDividends", "fld_12000"},
};

} // namespace

std::pair<const ProvT1Line*, size_t> CSKTaxManager::t1Lines() const { return {kT1Lines, std::size(kT1Lines)}; }

void CSKTaxManager::take428Lines(TaxData_SK_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    f.m_spouseTaxableIncome = t1.m_wsSpouseInc.fld_SpouseIncomeLine260;
    f.fld_pension_inc = Prov428Credits::pensionAmount(kCredits, t1.fld_314);
    // The other than eligible dividends come from worksheet D1 (none without it).
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
    // The spouse with the lower taxable income claims the children's amount.
    f.m_spouseClaimsChildren = f.m_facts.hasSpouse && ProvChecks::exceeds(f.fld_t1_260, f.m_spouseTaxableIncome);
}

void CSKTaxManager::fillSchedule11(TaxData_SK_Tax& f, const Prov428BeforeInputs& in)
{
    // The children chart follows the dependants.
    f.syncDepToF5821(m_depInfo);
    TaxData_SK_Sch11* s11 = skSch11();
    if (!s11) {
        f.fld_tuition = 0.0;
        return;
    }
    // Above the first bracket: the taxable income that the lowest rate would tax.
    if (ProvChecks::exceeds(f.fld_t1_260, kFirstBracketTop)) {
        s11->fld_Line8SK428 = f.fld_tax_inc_tax.value();
        s11->fld_7 = s11->fld_Line8SK428 / kLowestRate;
    } else {
        s11->fld_Line8SK428 = 0.0;
        s11->fld_7 = f.fld_t1_260.value();
    }
    if (in.t1206)
        s11->fld_7 += in.t1206->fld_ProvTOSITaxInc;
    s11->fld_8 = creditsBeforeTuition(f);
    s11->Calculate01();
    f.fld_tuition = s11->fld_10.value();
}

// The spouse's age amount counts from 0; the children's and senior amounts,
// like the age amount, over this person's days in Canada when only this
// person is prorated as an immigrant or emigrant.
void CSKTaxManager::takePartnerAmounts(TaxData_SK_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                                       CProvincialTaxManager& partner)
{
    using ProvSpouseExchange::partnerAmountForOwnDays;
    amounts.age = std::max(0.0, amounts.age);
    const ProvReturnFacts facts = returnFacts();
    s2.fld_5901 = partnerAmountForOwnDays(partner, 5821, *m_t1, facts);
    s2.fld_5903 = partnerAmountForOwnDays(partner, 5822, *m_t1, facts);
}

void CSKTaxManager::workT1237(TaxData_SK_Tax& f, TaxData_T1New& t1, TaxData_Sch3* sch3, TaxData_T2017New* t2017)
{
    TaxData_T1237New* form = t1237();
    if (!form) {
        f.fld_6355 = 0.0;
        return;
    }
    form->fld_t1_260 = t1.fld_260.value();
    form->fld_F10684Sch3 = sch3 ? sch3->fld_10684.value() : 0.0;
    form->fld_F10686Sch3 = sch3 ? sch3->fld_10686.value() : 0.0;
    form->fld_F10688Sch3 = sch3 ? sch3->fld_10688.value() : 0.0;
    form->fld_F10700Sch3 = sch3 ? sch3->fld_107.value() : 0.0;
    form->fld_F11000Sch3 = sch3 ? sch3->fld_110.value() : 0.0;
    form->fld_F12400Sch3 = sch3 ? sch3->fld_124.value() : 0.0;
    form->fld_3 = t2017 ? t2017->fld_LineC + t2017->fld_LineE : 0.0;  // T2017 reserves
    form->fld_t1_127 = t1.fld_127.value();
    form->fld_t1_253 = t1.fld_253.value();
    form->fld_t1_254 = t1.fld_254.value();
    form->fld_30 = f.fld_tax_inc_tax.value();
    form->Calculate();
    f.fld_6355 = form->fld_taxcredit.value();
}

// Line 40 (Schedule 2) is the skeleton's; lines 42 to 67's base.
void CSKTaxManager::takeAfterExchangeLines(TaxData_SK_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    f.fld_medexpense = t1.fld_33099.value();                                 // line 42
    f.fld_5872 = t1.fld_33199.value();                                       // line 48
    workT1237(f, t1, in.sch3, in.t2017);                                     // line 58
    f.fld_6151 = ProvSplitIncomeTax::beforeCredits(in.t1206);                // line 60
    f.fld_fromT691 = in.t691 ? in.t691->getProvAMTAmount() : 0.0;            // line 67's base
}

// From line 69, the foreign tax credit, down to line 81.
void CSKTaxManager::finishTax(TaxData_SK_Tax& f, TaxData_T1New&, const Prov428AfterInputs&)
{
    f.fld_t2203_sk_percent = 100.0;
    f.CalculateBeforeF6356();
    if (TaxData_T1279* mineral = t1279()) {                                  // line 78
        mineral->fld_TaxFromSK428 = f.fld_after_6374.value();
        mineral->Calculate01();
        f.fld_mineralcredit = mineral->fld_CurClaim.value();
    } else {
        f.fld_mineralcredit = 0.0;
    }
    f.CalculateBeforeF6364();
    if (TaxData_SK_RC360* graduate = rc360()) {                              // line 80
        graduate->fld_AmtFromSKTax = f.fld_after_mineralcredit.value();
        graduate->Calculate01();
        f.fld_gradtuition_credit = graduate->fld_GradTaxCredit.value();
    } else {
        f.fld_gradtuition_credit = 0.0;
    }
    f.CalculateTax();
    // A stored Schedule 12 keeps its own lines in step; they go nowhere in 2024.
    if (TaxData_SK_Sch12* renovation = skSch12())
        renovation->Calculate01();
}

double CSKTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5*)
{
    TaxData_SK_Credit* afb = activeFamilies();
    if (!afb)
        return 0.0;
    afb->SetDepInfo(m_depInfo);
    // The adjusted family income of both columns from the return, so that the
    // benefit follows the family's income.
    afb->takeFamilyIncome(t1, t1.fld_236, t1.m_wsSpouseInc.fld_SpouseIncomeLine236, t1.HasSpouse());
    afb->Calculate01();
    return afb->fld_credit;
}
