/*
 * Describes Saskatchewan to the shared base as data: the forms with the functions that make them,
 * the tax brackets, and the form fields, named by strings, that hold the amounts. The tables are
 * built once for each manager and handed to the base constructor, which also gets the province
 * code and the credit figures. The accessors then find the stored forms by type, and the
 * calculation, checks and summary of the class reach the forms through them. Changes to the
 * dependants are passed on to SK428 separately.
 */
#include "CSKTaxManager.h"
#include "CTaxData_T1284.h"
#include "CWizData_SK.h"
#include "ProvChecks.h"
#include "SaskatchewanFigures.h"
#include "pages/SaskatchewanPageFigures.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch5.h"
#include <array>

namespace {

// Runs as an argument of the base constructor, so it can't use any state of the manager. The
// fields are named as text, which the compiler doesn't check: a field renamed in a form must be
// renamed here too.
ProvPluginTables saskatchewanTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_SK_Tax::kType, "SK428", "Saskatchewan Tax", true, false, true, 0, &makeForm<TaxData_SK_Tax>},
        {TaxData_SK_Credit::kType, "SK479", "Saskatchewan Credits: Active Families Benefit", true, false, true, 0,
         &makeForm<TaxData_SK_Credit>},
        {TaxData_SK_Sch2::kType, "SK Schedule 2",
         "Saskatchewan Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false, FORM_SCH2,
         &makeForm<TaxData_SK_Sch2>},
        {TaxData_SK_Sch11::kType, "SK Schedule 11", "Unused Saskatchewan Tuition and Education Amounts", false, true,
         false, FORM_SCH11, &makeForm<TaxData_SK_Sch11>},
        {TaxData_T1237New::kType, "T1237", "Saskatchewan Farm and Small Business Capital Gains Tax Credit", false,
         true, false, 0, &makeForm<TaxData_T1237New>},
        {TaxData_SK_RC360::kType, "RC360", "Saskatchewan Graduate Retention Program", false, true, false, 0,
         &makeForm<TaxData_SK_RC360>},
        {TaxData_T1279::kType, "T1279", "Saskatchewan Mineral Exploration Tax Credit", false, true, false, 0,
         &makeForm<TaxData_T1279>},
        // Kept when a stored return holds them, never offered: the home renovation
        // credit was for renovations of 2021 and 2022, and nothing in the return
        // reads the trade occupation form.
        {TaxData_SK_Sch12::kType, "SK Schedule 12", "Saskatchewan Home Renovation Expenses (2021 and 2022)", false,
         false, false, 0, &makeForm<TaxData_SK_Sch12>},
        {CTaxData_T1284::kType, "T1284", "Saskatchewan Credit for an Eligible Trade Occupation", false, false, false,
         0, &makeForm<CTaxData_T1284>},
    };
    t.brackets.assign(SaskatchewanFigures::kBrackets.begin(), SaskatchewanFigures::kBrackets.end());
    constexpr int sk428 = TaxData_SK_Tax::kType;
    // Each row leads from a line code to the form type and field holding the amount. The couple
    // code asks by these codes: takePartnerAmounts uses 5821 and 5822, checkCoupleFurther uses
    // 58209, which stands here for fld_6370.
    t.amounts = {
        {5804, sk428, "fld_base_amount"},
        {5808, sk428, "fld_age_amount"},
        {5821, sk428, "fld_5821"},
        {5822, sk428, "fld_5822"},
        {5824, sk428, "fld_cpp_emp"},
        {5824269, sk428, "fld_cpp_emp_rc269"},
        {5828, sk428, "fld_cpp_self"},
        {5829, sk428, "fld_5829"},
        {5832, sk428, "fld_ei"},
        {5836, sk428, "fld_pension_inc"},
        {5844, sk428, "fld_disability"},
        {5856, sk428, "fld_tuition"},
        {58209, sk428, "fld_6370"},
        {11001, TaxData_SK_Sch11::kType, "fld_1", true},
    };
    // Only the addresses of the functions are stored; no wizard data is made and no page filled at
    // this point.
    t.makeWizard = &makeForm<CWizData_SK>;
    t.pageFigures = &SaskatchewanPages::fillFigures;
    // The dotted name reaches a field inside the worksheet held by fld_5844, not a field of SK428
    // itself.
    t.disabilityClaim = {sk428, "fld_5844.fld_ws5844_claim"};
    t.checks.claimsWithout428 = false;
    t.checks.schedule2Pension = "fld_5905";
    t.checks.schedule2Disability = "fld_5907";
    t.spouseAmountClaim = {sk428, "fld_bclaimspouseamount"};
    // Lines 59010 to 59090 of SK Schedule 2 (59090 as 0).
    t.summarySchedule2 = {"fld_5901", "fld_5902", "fld_5903", "fld_5905", "fld_5907", nullptr};
    // Lines 59140 to 59200 as 0, and the unused tuition carried forward.
    t.summarySchedule11 = {nullptr, nullptr, nullptr, nullptr, "fld_16"};
    // Without its 428 no tax is left.
    t.taxLeftWithout428 = false;
    return t;
}

} // namespace

// The base gets the same kCredits that take428Lines uses for the pension amount, so both work from
// one set of figures.
CSKTaxManager::CSKTaxManager()
    : Prov428Manager(PROV_SK, saskatchewanTables(), SaskatchewanFigures::kCredits)
{
}

// These lookups can give null, because a return need not hold the form. Callers test the pointer
// first; creditsForLine47900, for example, returns 0 without this form.
TaxData_SK_Credit* CSKTaxManager::activeFamilies() const { return kept<TaxData_SK_Credit>(TaxData_SK_Credit::kType); }
TaxData_SK_Sch11* CSKTaxManager::skSch11() const { return kept<TaxData_SK_Sch11>(TaxData_SK_Sch11::kType); }
TaxData_SK_Sch12* CSKTaxManager::skSch12() const { return kept<TaxData_SK_Sch12>(TaxData_SK_Sch12::kType); }
TaxData_T1237New* CSKTaxManager::t1237() const { return kept<TaxData_T1237New>(TaxData_T1237New::kType); }
TaxData_T1279* CSKTaxManager::t1279() const { return kept<TaxData_T1279>(TaxData_T1279::kType); }
CTaxData_T1284* CSKTaxManager::t1284() const { return kept<CTaxData_T1284>(CTaxData_T1284::kType); }
TaxData_SK_RC360* CSKTaxManager::rc360() const { return kept<TaxData_SK_RC360>(TaxData_SK_RC360::kType); }

// Acts only when the type is that of SK428 and the return holds one; otherwise the call does
// nothing. fillSchedule11 makes the same sync from m_depInfo, so the children's chart is also
// brought up to date during calculation.
void CSKTaxManager::SyncDepInfo(int formType, DependantInfoStruct* depInfo)
{
    if (TaxData_SK_Tax* f = sk428(); f && formType == TaxData_SK_Tax::kType)
        f->syncDepToF5821(depInfo);
}

