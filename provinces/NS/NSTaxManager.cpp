/*
 * Builds the tables that describe Nova Scotia to the shared 428 base: forms, brackets, amounts and
 * flags by line code, and the fields the checks read. The constructor hands them over once, and
 * the base then finds fields by form type and name. The accessors look up forms the return holds,
 * and one amount lookup is answered here before the base is asked.
 */
#include "NSTaxManager.h"
#include "CWizData_NS.h"
#include "NovaScotiaFigures.h"
#include "pages/NovaScotiaPageFigures.h"
#include "ProvChecks.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1285New.h"
#include "schedules/TaxData_Sch5.h"

namespace {

// Runs while the base is being constructed, so it is a free function that needs nothing from the
// manager. Fields are named by strings, which the compiler does not check: renaming a form's field
// means changing its row here too.
ProvPluginTables novaScotiaTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_NS_Tax::kType, "NS428", "Nova Scotia Tax", true, false, true, 0, &makeForm<TaxData_NS_Tax>},
        {TaxData_NS_Credit::kType, "NS479", "Nova Scotia Credits", true, false, false, 0, &makeForm<TaxData_NS_Credit>},
        {TaxData_NS_Sch2::kType, "NS Schedule 2",
         "Nova Scotia Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false, FORM_SCH2,
         &makeForm<TaxData_NS_Sch2>},
        {TaxData_NS_Sch11::kType, "NS Schedule 11", "Nova Scotia Tuition and Education Amounts", false, true, false,
         FORM_SCH11, &makeForm<TaxData_NS_Sch11>},
        {TaxData_T1285New::kType, "T1285", "Nova Scotia Equity Tax Credit", false, true, false, 0,
         &makeForm<TaxData_T1285New>},
    };
    t.brackets.assign(NovaScotiaFigures::kBrackets.begin(), NovaScotiaFigures::kBrackets.end());
    constexpr int ns428 = TaxData_NS_Tax::kType;
    t.amounts = {
        {5804, ns428, "fld_base_amount"},
        {5808, ns428, "fld_age_amount"},
        {5824, ns428, "fld_cpp_emp"},
        {5824269, ns428, "fld_cpp_emp_rc269"},
        {5828, ns428, "fld_cpp_self"},
        {5829, ns428, "fld_5829"},
        {5832, ns428, "fld_ei"},
        {5836, ns428, "fld_pension_inc"},
        {5844, ns428, "fld_disability"},
        {5856, ns428, "fld_tuition"},
        {5920, TaxData_NS_Sch11::kType, "fld_20"},
        {11001, TaxData_NS_Sch11::kType, "fld_1", true},
    };
    t.flags = {
        {619501, ns428, "fld_bClaimLowIncCredit", false, true},
    };
    t.makeWizard = &makeForm<CWizData_NS>;
    t.pageFigures = &NovaScotiaPages::fillFigures;
    // The dotted name reaches a field inside the worksheet that fld_5844 holds.
    t.disabilityClaim = {ns428, "fld_5844.fld_ws5844_claim"};
    t.checks.federalTuitionTransfer = "fld_transferamt";
    t.checks.provincialTuitionTransfer = "fld_20";
    t.spouseAmountClaim = {ns428, "fld_bclaimspouseamount"};
    // The same field and code as the row in t.flags, so the two must change together.
    t.checks.lowIncomeReductionClaim = {TaxData_NS_Tax::kType, "fld_bClaimLowIncCredit"};
    t.checks.lowIncomeReductionCode = 619501;
    t.checks.checksDesignatedTuition = true;
    // Without its 428 no tax is left.
    t.taxLeftWithout428 = false;
    return t;
}

} // namespace

NSTaxManager::NSTaxManager() : Prov428Manager(PROV_NS, novaScotiaTables(), NovaScotiaFigures::kCredits) {}

// These three return null when the return lacks the form, so callers test the result first.
TaxData_NS_Credit* NSTaxManager::ns479() const { return kept<TaxData_NS_Credit>(TaxData_NS_Credit::kType); }
TaxData_NS_Sch11* NSTaxManager::nsSch11() const { return kept<TaxData_NS_Sch11>(TaxData_NS_Sch11::kType); }
TaxData_T1285New* NSTaxManager::t1285() const { return kept<TaxData_T1285New>(TaxData_T1285New::kType); }

bool NSTaxManager::getProvAmountClaimed(int lineCode, double& value)
{
    // The spouse's checks ask for line 59200 whether or not this person has
    // Nova Scotia Schedule 11: none transferred.
    if (lineCode == 5920 && !nsSch11()) {
        value = 0.0;
        return true;
    }
    return CProvPluginManager::getProvAmountClaimed(lineCode, value);
}
