#include "NTTaxManager.h"
#include "NorthwestTerritoriesFigures.h"
#include "pages/NorthwestTerritoriesPageFigures.h"
#include "ProvChecks.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_T1New.h"

namespace {

// The spouse's question: does this person claim the cost of living supplement?
constexpr int kClaimsSupplementCode = 605401;
// The amount transferred to the spouse on Schedule NT(S11), 0 without one.
constexpr int kTuitionTransferredCode = 5920;

ProvPluginTables northwestTerritoriesTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_NT_Tax::kType, "NT428", "Northwest Territories Tax", true, false, true, 0, &makeForm<TaxData_NT_Tax>},
        {TaxData_NT_Credit::kType, "NT479", "Northwest Territories Credits", true, false, false, 0,
         &makeForm<TaxData_NT_Credit>},
        {TaxData_NT_Sch2::kType, "NT(S2)",
         "Territorial Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false, FORM_SCH2,
         &makeForm<TaxData_NT_Sch2>},
        {TaxData_NT_Sch11::kType, "NT(S11)", "Northwest Territories Tuition and Education Amounts", false, true, false,
         FORM_SCH11, &makeForm<TaxData_NT_Sch11>},
    };
    t.brackets.assign(NorthwestTerritoriesFigures::kBrackets.begin(), NorthwestTerritoriesFigures::kBrackets.end());
    t.pageFigures = &NorthwestTerritoriesPages::fillFigures;
    constexpr int nt428 = TaxData_NT_Tax::kType;
    t.amounts = {
        {5804, nt428, "fld_base_amount"},
        {5808, nt428, "fld_age_amount"},
        {5824, nt428, "fld_cpp_emp"},
        {5824269, nt428, "fld_cpp_emp_rc269"},
        {5828, nt428, "fld_cpp_self"},
        {5829, nt428, "fld_5829"},
        {5832, nt428, "fld_ei"},
        {5836, nt428, "fld_pension_inc"},
        {5844, nt428, "fld_disability"},
        {5856, nt428, "fld_tuition"},
        {6250, TaxData_NT_Credit::kType, "fld_62460"},
        {11001, TaxData_NT_Sch11::kType, "fld_1", true},
    };
    t.disabilityClaim = {nt428, "fld_5844.fld_ws5844_claim"};
    t.checks.claimsWithout428 = false;
    t.checks.federalTuitionTransfer = "fld_transferamt_used";
    t.checks.provincialTuitionTransfer = "fld_20";
    t.foreignTaxCreditByT1Province = true;
    t.checks.checksDesignatedTuition = true;
    // NT479's line 62480, the spouse's basic credit for self.
    t.spouseUnusedReduction = {TaxData_NT_Credit::kType, "fld_6248", nullptr, 6250};
    return t;
}

} // namespace

NTTaxManager::NTTaxManager()
    : Prov428Manager(PROV_NT, northwestTerritoriesTables(), NorthwestTerritoriesFigures::kCredits)
{
}

TaxData_NT_Credit* NTTaxManager::nt479() const { return kept<TaxData_NT_Credit>(TaxData_NT_Credit::kType); }
TaxData_NT_Sch11* NTTaxManager::ntSch11() const { return kept<TaxData_NT_Sch11>(TaxData_NT_Sch11::kType); }

// A new return: a person without a spouse, 18 or older, claims the supplement
// (a couple's is claimed by one of them, which the preparer chooses).
void NTTaxManager::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5*)
{
    TaxData_NT_Credit* credit = nt479();
    if (credit && t1 && !t1->HasSpouse() && !t1->IsAgeUnder18())
        credit->fld_bClaimCostLivingSupplement = 1;
}

bool NTTaxManager::getProvAmountClaimed(int lineCode, double& value)
{
    if (lineCode != kTuitionTransferredCode)
        return CProvPluginManager::getProvAmountClaimed(lineCode, value);
    const TaxData_NT_Sch11* s11 = ntSch11();
    value = s11 ? s11->fld_20.value() : 0.0;
    return true;
}

bool NTTaxManager::getProvAmountClaimed(int lineCode, int& value)
{
    value = 0;
    const TaxData_NT_Credit* credit = nt479();
    if (lineCode != kClaimsSupplementCode || !credit)
        return false;
    value = credit->claimsSupplement() ? 1 : 0;
    return true;
}

