#include "PETaxManager.h"
#include "CWizData_PE.h"
#include "PrinceEdwardIslandFigures.h"
#include "pages/PrinceEdwardIslandPageFigures.h"
#include "ProvChecks.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "schedules/TaxData_Sch5.h"

namespace {

constexpr int pe428Type = TaxData_PE_Tax::kType;
constexpr int peSch11Type = TaxData_PE_Sch11::kType;
// Asked by a spouse's manager: the answering manager is Prince Edward Island's.
constexpr int kCodeIsPrinceEdwardIsland = 580000;
// PE(S11)'s transfer: 0 without the schedule, so that the spouse's check compares against 0.
constexpr int kCodeSchedule11Transfer = 5920;

ProvPluginTables princeEdwardIslandTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {pe428Type, "PE428", "Prince Edward Island Tax", true, false, true, 0, &makeForm<TaxData_PE_Tax>},
        {TaxData_PE_Sch2::kType, "PE(S2)",
         "Prince Edward Island Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false,
         FORM_SCH2, &makeForm<TaxData_PE_Sch2>},
        {peSch11Type, "PE(S11)", "Prince Edward Island Tuition and Education Amounts", false, true, false, FORM_SCH11,
         &makeForm<TaxData_PE_Sch11>},
    };
    t.brackets.assign(PrinceEdwardIslandFigures::kBrackets.begin(), PrinceEdwardIslandFigures::kBrackets.end());
    t.amounts = {
        {5804, pe428Type, "fld_base_amount"},
        {5808, pe428Type, "fld_age_amount"},
        {5824, pe428Type, "fld_cpp_emp"},
        {5824269, pe428Type, "fld_cpp_emp_rc269"},
        {5828, pe428Type, "fld_cpp_self"},
        {5829, pe428Type, "fld_5829"},
        {5832, pe428Type, "fld_ei"},
        {5836, pe428Type, "fld_pension_inc"},
        {5844, pe428Type, "fld_disability"},
        {5856, pe428Type, "fld_tuition"},
        {634209, pe428Type, "fld_unused_lowinccredit"},
        {kCodeSchedule11Transfer, peSch11Type, "fld_20", false, false, true},
        {11001, peSch11Type, "fld_1", true},
    };
    t.flags = {
        {634201, pe428Type, "fld_bClaimLowIncCredit", false, true},
    };
    t.makeWizard = &makeForm<CWizData_PE>;
    t.pageFigures = &PrinceEdwardIslandPages::fillFigures;
    t.disabilityClaim = {pe428Type, "fld_5844.fld_ws5844_claim"};
    t.checks.schedule2Disability = "fld_5907";
    t.checks.federalTuitionTransfer = "fld_transferamt";
    t.checks.provincialTuitionTransfer = "fld_20";
    t.spouseAmountClaim = {pe428Type, "fld_bclaimspouseamount"};
    t.summarySchedule2.line59070 = "fld_5907";
    t.checks.lowIncomeReductionClaim = {pe428Type, "fld_bClaimLowIncCredit"};
    t.checks.lowIncomeReductionCode = 634201;
    t.checks.checksDesignatedTuition = true;
    // Line 63360, the spouse's unused low-income tax reduction, for a person who
    // does not claim the reduction.
    t.spouseUnusedReduction.formType = pe428Type;
    t.spouseUnusedReduction.line = "fld_6342";
    t.spouseUnusedReduction.ownClaim = "fld_bClaimLowIncCredit";
    t.spouseUnusedReduction.partnerCode = 634209;
    t.spouseUnusedReduction.clearedWithoutSpouse = true;
    return t;
}

} // namespace

PETaxManager::PETaxManager()
    : Prov428Manager(PROV_PE, princeEdwardIslandTables(), PrinceEdwardIslandFigures::kCredits)
{
}

TaxData_PE_Sch11* PETaxManager::peSch11() const { return kept<TaxData_PE_Sch11>(peSch11Type); }

// The interview's four answers mirror PE428 lines 63360, the claim of the
// low-income tax reduction, 60999 and 63420.
bool PETaxManager::getProvAmountClaimed(int lineCode, int& value)
{
    if (lineCode == kCodeIsPrinceEdwardIsland) {
        value = 1;
        return true;
    }
    return CProvPluginManager::getProvAmountClaimed(lineCode, value);
}

