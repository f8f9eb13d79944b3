#include "NUTaxManager.h"
#include "NunavutFigures.h"
#include "CTaxData_T1317.h"
#include "pages/NunavutPageFigures.h"
#include "ProvChecks.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "schedules/TaxData_Sch5.h"

namespace {

ProvPluginTables nunavutTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_NU_Tax::kType, "NU428", "Nunavut Tax", true, false, true, 0, &makeForm<TaxData_NU_Tax>},
        {TaxData_NU_Credit::kType, "NU479", "Nunavut Credits", true, false, false, 0, &makeForm<TaxData_NU_Credit>},
        {TaxData_NU_Sch2::kType, "NU Schedule 2",
         "Territorial Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false, FORM_SCH2,
         &makeForm<TaxData_NU_Sch2>},
        {TaxData_NU_Sch11::kType, "NU Schedule 11", "Nunavut Tuition, Education, and Textbook Amounts", false, true,
         false, FORM_SCH11, &makeForm<TaxData_NU_Sch11>},
        // Kept with the return files that carry one; not offered to add.
        {CTaxData_T1317::kType, "T1317", "Nunavut Business Training Tax Credit", false, false, false, 0,
         &makeForm<CTaxData_T1317>},
    };
    t.brackets.assign(NunavutFigures::kBrackets.begin(), NunavutFigures::kBrackets.end());
    t.pageFigures = &NunavutPages::fillFigures;
    constexpr int nu428 = TaxData_NU_Tax::kType;
    constexpr int nuSch11 = TaxData_NU_Sch11::kType;
    t.amounts = {
        {5804, nu428, "fld_base_amount"},
        {5808, nu428, "fld_age_amount"},
        {5824, nu428, "fld_cpp_emp"},
        {5824269, nu428, "fld_cpp_emp_rc269"},
        {5828, nu428, "fld_cpp_self"},
        {5829, nu428, "fld_5829"},
        {5832, nu428, "fld_ei"},
        {5836, nu428, "fld_pension_inc"},
        {5844, nu428, "fld_disability"},
        {5856, nu428, "fld_tuition"},
        {58230, nu428, "fld_YoungChild_Amt"},
        // The spouse's couple check counts a missing Schedule 11 as no transfer.
        {5920, nuSch11, "fld_20", false, false, true},
        {11001, nuSch11, "fld_1", true},
    };
    t.disabilityClaim = {nu428, "fld_5844.fld_ws5844_claim"};
    t.checks.federalTuitionTransfer = "fld_transferamt_used";
    t.checks.provincialTuitionTransfer = "fld_20";
    t.spouseAmountClaim = {nu428, "fld_bclaimspouseamount"};
    t.summarySchedule11.line59160 = "fld_5916";
    t.summarySchedule11.line59180 = "fld_5918";
    // Without its 428 no tax is left.
    t.taxLeftWithout428 = false;
    return t;
}

} // namespace

NUTaxManager::NUTaxManager() : Prov428Manager(PROV_NU, nunavutTables(), NunavutFigures::kCredits) {}

TaxData_NU_Credit* NUTaxManager::nuCredit() const { return kept<TaxData_NU_Credit>(TaxData_NU_Credit::kType); }
TaxData_NU_Sch11* NUTaxManager::nuSch11() const { return kept<TaxData_NU_Sch11>(TaxData_NU_Sch11::kType); }

