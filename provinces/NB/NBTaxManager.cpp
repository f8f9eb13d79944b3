/*
 * Describes New Brunswick to the shared 428 base as data: the forms with their factories, the
 * brackets, which form field answers to which line code, and the settings for checks, summary and
 * spouse exchange. The constructor hands these tables over once, and the lookups at the end give
 * the hooks in NBTaxManager_Calc.cpp the schedules a return may have.
 */
#include "NBTaxManager.h"
#include "CWizData_NB.h"
#include "NewBrunswickFigures.h"
#include "pages/NewBrunswickPageFigures.h"
#include "ProvChecks.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_T1258New.h"

namespace {

ProvPluginTables newBrunswickTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_NB_Tax::kType, "NB428", "New Brunswick Tax", true, false, true, 0, &makeForm<TaxData_NB_Tax>},
        {TaxData_NB_Sch2::kType, "NB(S2)", "New Brunswick Amounts Transferred From Your Spouse or Common-Law Partner",
         false, true, false, FORM_SCH2, &makeForm<TaxData_NB_Sch2>},
        {TaxData_NB_Sch11::kType, "NB(S11)", "New Brunswick Tuition and Education Amounts", false, true, false, FORM_SCH11,
         &makeForm<TaxData_NB_Sch11>},
        {TaxData_T1258New::kType, "T1258", "New Brunswick Small Business Investor Tax Credit", false, true, false, 0,
         &makeForm<TaxData_T1258New>},
        {TaxData_NB_Sch12::kType, "NB(S12)", "New Brunswick Seniors' Home Renovation Tax Credit", false, true, false,
         0, &makeForm<TaxData_NB_Sch12>},
    };
    t.brackets.assign(NewBrunswickFigures::kBrackets.begin(), NewBrunswickFigures::kBrackets.end());
    constexpr int nb428 = TaxData_NB_Tax::kType;
    // Fields are found by their names as text, so renaming one in a form class still compiles and
    // must be repeated here.
    t.amounts = {
        {5804, nb428, "fld_base_amount"},
        {5808, nb428, "fld_age_amount"},
        {5824, nb428, "fld_cpp_emp"},
        {5824269, nb428, "fld_cpp_emp_rc269"},
        {5828, nb428, "fld_cpp_self"},
        {5829, nb428, "fld_5829"},
        {5832, nb428, "fld_ei"},
        {5836, nb428, "fld_pension_inc"},
        {5844, nb428, "fld_disability"},
        {5856, nb428, "fld_tuition"},
        {5920, TaxData_NB_Sch11::kType, "fld_59200", false, false, true},
        {11001, TaxData_NB_Sch11::kType, "fld_1", true},
        {615609, nb428, "fld_unused_lowinccredit"},
    };
    // Code 615701 is used again below for the low-income reduction check; the two must stay equal.
    t.flags = {
        {615701, nb428, "fld_bClaimLowIncCredit", false, true},
    };
    t.makeWizard = &makeForm<CWizData_NB>;
    t.pageFigures = &NewBrunswickPages::fillFigures;
    // The dot reaches a field inside the member fld_5844.
    t.disabilityClaim = {nb428, "fld_5844.fld_ws5844_claim"};
    t.checks.claimsWithout428 = false;
    t.checks.federalTuitionTransfer = "fld_transferamt";
    t.checks.provincialTuitionTransfer = "fld_59200";
    // The volunteer amounts are claimed on the T1 and NB428 alike.
    t.mirroredClaims = {
        {"fld_ws_b31220", nb428, "fld_ws_b58315"},
        {"fld_ws_b31240", nb428, "fld_ws_b58316"},
    };
    t.summarySchedule2.line59090 = nullptr;
    // Lines 59140 to 59200 as 0, and the unused tuition carried forward.
    t.summarySchedule11 = {nullptr, nullptr, nullptr, nullptr, "fld_CarryOver"};
    t.checks.lowIncomeReductionClaim = {TaxData_NB_Tax::kType, "fld_bClaimLowIncCredit"};
    // The same code as the row in the flags above, which leads to the same NB428 field.
    t.checks.lowIncomeReductionCode = 615701;
    // Line 61560, the spouse's unused low-income tax reduction, never taken as a
    // negative amount.
    t.spouseUnusedReduction = {TaxData_NB_Tax::kType, "fld_6156", "fld_bClaimLowIncCredit", 615609, 0.0};
    // Without its 428 no tax is left.
    t.taxLeftWithout428 = false;
    return t;
}

} // namespace

// The tables come from a free function because they are needed before the base, and so this
// object, is constructed.
NBTaxManager::NBTaxManager() : Prov428Manager(PROV_NB, newBrunswickTables(), NewBrunswickFigures::kCredits) {}

// This and the next two lookups can give null, since these forms are not created by default; the
// calculation hooks test for that and then use 0 or skip the form's step.
TaxData_NB_Sch11* NBTaxManager::nbSch11() const { return kept<TaxData_NB_Sch11>(TaxData_NB_Sch11::kType); }
TaxData_NB_Sch12* NBTaxManager::nbSch12() const { return kept<TaxData_NB_Sch12>(TaxData_NB_Sch12::kType); }
TaxData_T1258New* NBTaxManager::t1258() const { return kept<TaxData_T1258New>(TaxData_T1258New::kType); }

