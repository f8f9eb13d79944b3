// The Nunavut manager's calculation hooks: what the Nunavut forms take from the
// federal return, the order they are worked in, and what goes back to T1 lines
// 42800 and 47900.
#include "NUTaxManager.h"
#include "NunavutFigures.h"
#include "ProvForeignTaxCredit.h"
#include "ProvSchedule11.h"
#include "ProvSpouseExchange.h"
#include "ProvSplitIncomeTax.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch5.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace NunavutFigures;

namespace {

constexpr int kYoungChildCode = 58230;


// The further T1 lines NU428 takes as they stand.
const ProvT1Line kT1Lines[] = {
    {"fld_line427_S1", "fld_40427"},
    {"fld_ws_6152.fld_taxableDividends", "fld_12000"},
};

} // namespace

std::pair<const ProvT1Line*, size_t> NUTaxManager::t1Lines() const { return {kT1Lines, std::size(kT1Lines)}; }

void NUTaxManager::take428Lines(TaxData_NU_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    f.fld_pension_inc = std::min(kCredits.pensionMax, t1.fld_314.value());
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
}

// Line 58560 from Nunavut Schedule 11, limited by the taxable income that the
// credits of NU428 lines 9 to 31 leave.
void NUTaxManager::fillSchedule11(TaxData_NU_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_NU_Sch11* s11 = nuSch11();
    if (s11)
        ProvSchedule11::takeFederal(*s11, in.sch11);
    claimTuition(f, s11, kFirstBracketTop, kLowestRate, in.t1206);
}

// The spouse's Nunavut amounts into this person's Schedule 2, read by line code
// from the spouse's manager (an amount it does not answer is 0).
void NUTaxManager::takePartnerAmounts(TaxData_NU_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts&,
                                      CProvincialTaxManager& partner)
{
    s2.m_dSpouseYoungChildAmount =
        ProvSpouseExchange::partnerAmountForOwnDays(partner, kYoungChildCode, *m_t1, returnFacts());
    s2.fld_5900 = s2.m_dSpouseYoungChildAmount;  // line 1
}

void NUTaxManager::takeAfterExchangeLines(TaxData_NU_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    f.fld_medexpense = t1.fld_33099.value();
    f.fld_5872 = t1.fld_33199.value();
    f.fld_6151 = ProvSplitIncomeTax::beforeCredits(in.t1206);
    f.fld_line117_691 = in.minimumTaxCarryOver();
    // One jurisdiction: all of the income is Nunavut's.
    f.fld_t2203_nu_percent = 100.0;
}

// Line 63: the T2036 credit of each country, on the Nunavut tax of line 62, in
// the person's main tax province only.
bool NUTaxManager::claimsForeignTaxCredit(const TaxData_NU_Tax& f, const TaxData_T1New&) { return f.inNunavut(); }

void NUTaxManager::finishTax(TaxData_NU_Tax& f, TaxData_T1New&, const Prov428AfterInputs&) { f.CalculateTax(); }

double NUTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5*)
{
    TaxData_NU_Credit* credit = nuCredit();
    TaxData_NU_Tax* f = nu428();
    if (!credit || !f)
        return 0.0;
    credit->fld_Line236T1 = t1.fld_236.value();
    credit->fld_Line250And244T1 = t1.fld_250 + t1.fld_244;
    credit->fld_NU_Tax = f->fld_NU_tax.value();
    const auto& ws256 = t1.m_ws25600;
    credit->fld_6054 = ws256.fld_ws256_foreigninc_undertreaty + ws256.fld_ws256_15percentUSSecurity;
    credit->m_bBankrupt = t1.IsBankrupt();
    credit->Calculate01();
    return credit->fld_NU_credit;
}
