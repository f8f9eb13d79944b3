/*
 * Describes Yukon to the shared 428 manager as data: which forms exist, the tax brackets, and
 * which form field answers each numeric line code. The constructor passes these tables and the
 * credit figures to the base class, so the hooks defined elsewhere in the class hold only the
 * Yukon-specific steps. The accessors look up one form each by its type and may give null, and
 * callers test for that before they read or fill a form.
 */
#include "YTTaxManager.h"
#include "ProvChecks.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "YukonFigures.h"
#include "pages/YukonPageFigures.h"
#include "schedules/TaxData_Sch5.h"

namespace {

// Line 59200 of the Yukon Schedule 11: a return without the schedule transfers nothing.
constexpr int kTuitionTransferCode = 5920;

// Form fields are named here by strings, so the compiler does not notice when one no longer
// matches its form. Rename a field and its entry here together.
ProvPluginTables yukonTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_YT_Tax::kType, "YT428", "Yukon Tax", true, false, true, 0, &makeForm<TaxData_YT_Tax>},
        {TaxData_YT_NewC1::kType, "YT432", "Yukon First Nations Tax", true, false, false, 0,
         &makeForm<TaxData_YT_NewC1>},
        {TaxData_YT_Credit::kType, "YT479", "Yukon Credits", true, false, false, 0, &makeForm<TaxData_YT_Credit>},
        {TaxData_YT_Sch2::kType, "YT Schedule 2",
         "Yukon Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false, FORM_SCH2,
         &makeForm<TaxData_YT_Sch2>},
        {TaxData_YT_Sch11::kType, "YT Schedule 11", "Yukon Tuition, Education, and Textbook Amounts", false, true,
         false, FORM_SCH11, &makeForm<TaxData_YT_Sch11>},
        {TaxData_YT_T1232::kType, "T1232", "Yukon Research and Development Tax Credit (Individuals)", false, true,
         false, 0, &makeForm<TaxData_YT_T1232>},
        {TaxData_YT_Sch14::kType, "YT Schedule 14", "Yukon Government Carbon Price Rebate", false, true, false, 0,
         &makeForm<TaxData_YT_Sch14>},
    };
    // Each row carries the tax on everything below its threshold, so one row is enough to work out
    // a tax: 60,000 falls in the second row and gives 3,575.49 plus 9% of 4,133, or 3,947.46.
    t.brackets.assign(YukonFigures::kBrackets.begin(), YukonFigures::kBrackets.end());
    constexpr int yt428 = TaxData_YT_Tax::kType;
    // Each row ties a line code to a form type and a field, and a dotted name reaches into a
    // worksheet held by the form. Codes 583301 to 583306 are 58330 followed by the child's number.
    // The spouse exchange asks the partner's manager for 5834 and 58326 by number, so those codes
    // must stay as they are.
    t.amounts = {
        {5804, yt428, "fld_base_amount"},
        {5808, yt428, "fld_age_amount"},
        {5824, yt428, "fld_cpp_emp"},
        {5824269, yt428, "fld_cpp_emp_rc269"},
        {5825, yt428, "fld_5825"},
        {5828, yt428, "fld_cpp_self"},
        {5829, yt428, "fld_5829"},
        {5832, yt428, "fld_ei"},
        {5833, yt428, "fld_Adoption_Exp"},
        {5834, yt428, "fld_CanEmp_Amt"},
        {5836, yt428, "fld_pension_inc"},
        {5844, yt428, "fld_disability"},
        {5856, yt428, "fld_tuition"},
        {58326, yt428, "fld_58326"},
        {583301, yt428, "fld_ws58330.fld_child1"},
        {583302, yt428, "fld_ws58330.fld_child2"},
        {583303, yt428, "fld_ws58330.fld_child3"},
        {583304, yt428, "fld_ws58330.fld_child4"},
        {583305, yt428, "fld_ws58330.fld_child5"},
        {583306, yt428, "fld_ws58330.fld_child6"},
        {kTuitionTransferCode, TaxData_YT_Sch11::kType, "fld_transfer", false, false, true},
        {11001, TaxData_YT_Sch11::kType, "fld_1", true},
        {63855, TaxData_YT_Credit::kType, "fld_63855"},
        {63856, TaxData_YT_Credit::kType, "fld_63856"},
    };
    t.disabilityClaim = {yt428, "fld_5844.fld_ws5844_claim"};
    t.pageFigures = &YukonPages::fillFigures;
    // With a spouse the adoption amounts are checked child by child across both returns.
    t.checks.adoption = {"fld_313", yt428, "fld_Adoption_Exp",
                         "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 "
                         "of YT Tax at the same time."};
    // The spouse exchange fills these same two Schedule 2 fields with the partner's pension and
    // disability amounts.
    t.checks.schedule2Pension = "fld_5905";
    t.checks.schedule2Disability = "fld_5907";
    // The transfer field has a different name on each Schedule 11. The Yukon one is also the field
    // behind kTuitionTransferCode.
    t.checks.federalTuitionTransfer = "fld_transferamt";
    t.checks.provincialTuitionTransfer = "fld_transfer";
    t.spouseAmountClaim = {yt428, "fld_bclaimspouseamount"};
    // Lines 59020 to 59090 of YT Schedule 2 (59010 and 59030 as 0).
    t.summarySchedule2 = {nullptr, "fld_5902", nullptr, "fld_5905", "fld_5907", "fld_5909"};
    // Lines 59140 to 59200 and the unused tuition carried forward.
    t.summarySchedule11 = {"fld_59140", nullptr, nullptr, "fld_transfer", "fld_carry"};
    // Taken from kCredits, which the base also receives, so the limit of 19,066 per child is
    // changed in one place.
    t.checks.coupleAdoptionMax = YukonFigures::kCredits.adoptionMax;
    t.checks.checksDesignatedTuition = true;
    return t;
}

} // namespace

// The tables are built before the base class exists, so yukonTables must not depend on any state
// of the manager.
YTTaxManager::YTTaxManager() : Prov428Manager(PROV_YT, yukonTables(), YukonFigures::kCredits) {}

// In these accessors the template argument and the kType must name the same form.
TaxData_YT_NewC1* YTTaxManager::firstNations() const { return kept<TaxData_YT_NewC1>(TaxData_YT_NewC1::kType); }
TaxData_YT_Credit* YTTaxManager::yt479() const { return kept<TaxData_YT_Credit>(TaxData_YT_Credit::kType); }
TaxData_YT_Sch11* YTTaxManager::ytSch11() const { return kept<TaxData_YT_Sch11>(TaxData_YT_Sch11::kType); }
TaxData_YT_T1232* YTTaxManager::t1232() const { return kept<TaxData_YT_T1232>(TaxData_YT_T1232::kType); }
TaxData_YT_Sch14* YTTaxManager::ytSch14() const { return kept<TaxData_YT_Sch14>(TaxData_YT_Sch14::kType); }

// The couple optimiser's steps: the top Yukon threshold is left out.
void YTTaxManager::GetIncomeThresholds(std::list<double>& thresholds)
{
    // Appends 55,867, 111,733 and 173,205 after whatever the caller has already collected. Nothing
    // is sorted or freed of duplicates here.
    thresholds.insert(thresholds.end(), YukonFigures::kIncomeThresholds.begin(), YukonFigures::kIncomeThresholds.end());
}

