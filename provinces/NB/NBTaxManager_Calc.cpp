// The New Brunswick manager's calculation hooks: what NB428 takes from the
// federal return besides the common lines, its steps after the foreign tax
// credit, the schedules 11 and 12, and the spouse exchanges.
#include "NBTaxManager.h"
#include "NewBrunswickFigures.h"
#include "ProvChecks.h"
#include "ProvSchedule11.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_T1258New.h"
#include "credits/TaxData_Sch11.h"
#include "d1/TaxData_WS_D1.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace NewBrunswickFigures;

namespace {

// The further T1 lines NB428 takes as they stand.
const ProvT1Line kT1Lines[] = {
    // The volunteer amounts are claimed on the T1 and NB428 alike.
    {"fld_ws_b58315", "fld_ws_b31220"},
    {"fld_ws_b58316", "fld_ws_b31240"},
    {"fld_F427FromS1", "fld_40427"},
    {"fld_ws_6152.fld_taxableDividends", "fld_12000"},
};

} // namespace

std::pair<const ProvT1Line*, size_t> NBTaxManager::t1Lines() const { return {kT1Lines, std::size(kT1Lines)}; }

void NBTaxManager::take428Lines(TaxData_NB_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    // Adjusted family income, lines 70, 71 and 73: the spouse's column counts
    // only a spouse at the end of the year.
    f.takeFamilyIncome(t1, t1.m_netIncomeForCredit - t1.m_foreclosureAmount,
                       t1.m_spouseNetIncome - t1.m_wsSpouseInc.fld_5230, t1.HasSpouse());

    f.fld_pension_inc = Prov428Credits::pensionAmount(kCredits, t1.fld_314);
    // The other than eligible dividends come from worksheet D1 (none without it).
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
    f.m_widowed = t1.IsWidowedInTaxYear();
    f.m_eligibleDependantClaimed = ProvChecks::nonZero(t1.fld_30400);
}

void NBTaxManager::fillSchedule11(TaxData_NB_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_NB_Sch11* s11 = nbSch11();
    if (s11)
        s11->fld_59140 = in.sch11 ? in.sch11->getF59140() : 0.0;
    claimTuition(f, s11, kFirstBracketTop, kLowestRate, in.t1206);
}

void NBTaxManager::takeAfterExchangeLines(TaxData_NB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    takeMedicalAndSplitIncome(f, t1, in);
    f.fld_fromT691 = in.t691 ? in.t691->getProvAMTAmount() : 0.0;
    // The program makes no multiple-jurisdiction form: all income is New Brunswick's.
    f.fld_t2203_nb_percent = 100.0;
}

void NBTaxManager::finishTax(TaxData_NB_Tax& f, TaxData_T1New&, const Prov428AfterInputs&)
{
    f.CalculateBeforeT1258();
    if (TaxData_T1258New* investor = t1258()) {
        investor->fld_5 = f.fld_after_6167.value();
        investor->Calculate();
        f.fld_fromT1258 = investor->fld_6.value();
    } else {
        f.fld_fromT1258 = 0.0;
    }
    f.CalculateTax();
}

double NBTaxManager::creditsForLine47900(TaxData_T1New&, TaxData_Sch5*)
{
    TaxData_NB_Sch12* s12 = nbSch12();
    if (!s12)
        return 0.0;
    s12->Calculate01();
    return s12->fld_FinalCredit;
}

// Line 1 is the spouse's age amount at New Brunswick's figures: at most its maximum.
void NBTaxManager::takePartnerAmounts(TaxData_NB_Sch2&, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                                      CProvincialTaxManager&)
{
    amounts.age = std::min(NewBrunswickFigures::kCredits.ageMax, amounts.age);
}
