// The Newfoundland and Labrador manager's calculation hooks: what NL428 takes
// from the federal return besides the common lines, its steps after the
// foreign tax credit, what goes back to T1 line 47900, and the spouse exchanges.
#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "NLTaxManager.h"
#include "NewfoundlandLabradorFigures.h"
#include "ProvChecks.h"
#include "ProvSchedule11.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_T1297.h"
#include "credits/TaxData_Sch11.h"
#include "d1/TaxData_WS_D1.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace NewfoundlandLabradorFigures;
using ProvField::atLeastZero;
using ProvSpouseExchange::partnerAmount;

namespace {

// The further T1 lines NL428 takes as they stand.
const ProvT1Line kT1Lines[] = {
    {"fld_58320", "fld_214"},
    {"fld_427FromS1", "fld_40427"},
    {"fld_120T1", "fld_12000"},
};

} // namespace

std::pair<const ProvT1Line*, size_t> NLTaxManager::t1Lines() const { return {kT1Lines, std::size(kT1Lines)}; }

void NLTaxManager::take428Lines(TaxData_NL_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    // Adjusted family income, lines 88, 89 and 91: the spouse's column from the
    // spouse's lines entered on this return.
    f.takeFamilyIncome(t1, t1.m_netIncomeForCredit - t1.m_foreclosureAmount,
                       t1.m_spouseNetIncome - t1.m_wsSpouseInc.fld_5230);

    f.fld_5830 = t1.fld_ws_b31220.isChecked() ? kVolunteerAmount : 0.0;
    f.fld_58316 = t1.fld_ws_b31240.isChecked() ? kVolunteerAmount : 0.0;
    // Without a spouse the adoption expenses are the federal ones; with one,
    // the form keeps its own split between the two returns.
    if (!t1.HasSpouse())
        f.fld_ws58330.copyFrom(t1.m_wsAdoption);
    f.fld_pension_inc = std::min(kCredits.pensionMax, t1.fld_314.value());
    // The other than eligible dividends come from worksheet D1 (none without it).
    f.fld_180T1 = in.wsD1 ? in.wsD1->getF12010() : 0.0;
    f.m_widowed = t1.IsWidowedInTaxYear();
}

void NLTaxManager::fillSchedule11(TaxData_NL_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_NL_Sch11* s11 = nlSch11();
    if (!s11) {
        f.fld_tuition = 0.0;
        return;
    }
    ProvSchedule11::takeFederal(*s11, in.sch11);
    // Above the first bracket, the taxable income that the lowest rate would
    // tax; T1206's split income taxed at the top rate adds to it.
    s11->fld_7 = ProvChecks::exceeds(f.fld_t1_260, kFirstBracketTop) ? f.fld_8 / kLowestRate : f.fld_t1_260.value();
    if (in.t1206)
        s11->fld_7 += in.t1206->fld_ProvTOSITaxInc;
    s11->fld_8 = creditsBeforeTuition(f);
    s11->Calculate01();
    f.fld_tuition = s11->fld_13.value();
}

void NLTaxManager::takeAfterExchangeLines(TaxData_NL_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    takeMedicalAndSplitIncome(f, t1, in);
    // The federal additional tax for minimum tax purposes (T691), none below 0.
    f.fld_fromT691 = in.minimumTaxCarryOver();
    // The program makes no multiple-jurisdiction form: all income is the province's.
    f.fld_t2203_nl_percent = 100.0;
}

void NLTaxManager::finishTax(TaxData_NL_Tax& f, TaxData_T1New&, const Prov428AfterInputs&)
{
    f.CalculateBeforeDirectEquityCredit();
    claimEquityCredits(f);
    f.CalculateTax();
}

// T1272 against line 77, then T1297 against what T1272 leaves (line 79).
void NLTaxManager::claimEquityCredits(TaxData_NL_Tax& f)
{
    CTaxData_T1272* directEquity = t1272();
    if (directEquity) {
        directEquity->fld_line57_NLtax = f.fld_58.value();
        directEquity->Calculate01();
    }
    f.fld_fromT1272 = directEquity ? directEquity->fld_current_year_claim.value() : 0.0;
    TaxData_T1297* resortProperty = t1297();
    if (resortProperty) {
        resortProperty->fld_line57_NLtax = atLeastZero(f.fld_58 - f.fld_fromT1272);
        resortProperty->Calculate01();
    }
    f.fld_fromT1297 = resortProperty ? resortProperty->fld_current_year_claim.value() : 0.0;
}

double NLTaxManager::creditsForLine47900(TaxData_T1New&, TaxData_Sch5*)
{
    TaxData_NL_Credit* credit = nlCredit();
    CTaxData_T1129* research = t1129();
    if (research)
        research->Calculate01();
    if (!credit)
        return 0.0;
    // Line 8 is T1129's while the return holds one; without it, what was typed
    // there stands, but not what a T1129 since removed put there.
    if (research)
        credit->fld_T1129Credit = research->fld_totalcredit.value();
    else if (credit->m_bFromT1129)
        credit->fld_T1129Credit = 0.0;
    credit->m_bFromT1129 = research != nullptr;
    credit->Calculate01();
    return credit->fld_TotalCredit;
}

void NLTaxManager::takePartnerAmounts(TaxData_NL_Sch2&, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                                      CProvincialTaxManager& partner)
{
    // The spouse's return may hold anything: line 1 is an age amount at this
    // province's figures, and no amount below 0 counts.
    amounts.age = std::clamp(amounts.age, 0.0, kCredits.ageMax);
    // Line 8 is the spouse's NL428 line 35: contributions, premiums, the
    // volunteer and child care amounts and adoption.
    const auto amount = [&partner](int lineCode) { return atLeastZero(partnerAmount(partner, lineCode)); };
    amounts.line24 = amounts.line24 + amount(5830) + amount(58316) + amount(58320);
}
