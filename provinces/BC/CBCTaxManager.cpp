#include "CBCTaxManager.h"
#include "BritishColumbiaFigures.h"
#include "pages/BritishColumbiaPageFigures.h"
#include "CTaxData_BCFIN_542.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "CWizData_BC.h"
#include "ProvChecks.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"

namespace {

ProvPluginTables britishColumbiaTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_BC_Tax::kType, "BC428", "British Columbia Tax", true, false, true, 0, &makeForm<TaxData_BC_Tax>},
        {TaxData_BC_Credit::kType, "BC479", "British Columbia Credits", true, false, false, 0,
         &makeForm<TaxData_BC_Credit>},
        {TaxData_BC_Sch2::kType, "BC(S2)", "British Columbia Amounts Transferred From Your Spouse or Common-Law Partner",
         false, true, false, FORM_SCH2, &makeForm<TaxData_BC_Sch2>},
        {TaxData_BC_Sch11::kType, "BC(S11)", "British Columbia Tuition and Education Amounts", false, true, false, FORM_SCH11,
         &makeForm<TaxData_BC_Sch11>},
        {CTaxData_T1231::kType, "T1231", "British Columbia Mining Flow-Through Share Tax Credit", false, true, false, 0,
         &makeForm<CTaxData_T1231>},
        // Filed with the province, not with the return: kept from a stored return, never offered.
        {CTaxData_BCFIN_542::kType, "FIN 542", "British Columbia Logging Tax", false, false, false, 0,
         &makeForm<CTaxData_BCFIN_542>},
        {CTaxData_BC_T1014::kType, "T1014", "British Columbia Training Tax Credit (Individuals)", false, true, false, 0,
         &makeForm<CTaxData_BC_T1014>},
        {CTaxData_BC_T1014_1::kType, "T1014-1", "British Columbia Training Tax Credit (Employers)", false, true, false,
         0, &makeForm<CTaxData_BC_T1014_1>},
        {TaxData_BC_Sch12::kType, "BC(S12)",
         "British Columbia Home Renovation Tax Credit for Seniors and Persons with Disabilities", false, true, false, 0,
         &makeForm<TaxData_BC_Sch12>},
        {TaxData_T1014_2::kType, "T1014-2", "British Columbia Shipbuilding and Ship Repair Industry Tax Credit", false,
         true, false, 0, &makeForm<TaxData_T1014_2>},
        {TaxData_T1356::kType, "T1356", "British Columbia Clean Buildings Tax Credit", false, true, false, 0,
         &makeForm<TaxData_T1356>},
    };
    t.brackets.assign(BritishColumbiaFigures::kBrackets.begin(), BritishColumbiaFigures::kBrackets.end());
    constexpr int bc428 = TaxData_BC_Tax::kType;
    t.amounts = {
        {5804, bc428, "fld_base_amount"},
        {5808, bc428, "fld_age_amount"},
        {5824, bc428, "fld_cpp_emp"},
        {5824269, bc428, "fld_cpp_emp_rc269"},
        {5828, bc428, "fld_cpp_self"},
        {5829, bc428, "fld_5829"},
        {5832, bc428, "fld_ei"},
        {5833, bc428, "fld_adoption"},
        {5836, bc428, "fld_pension_inc"},
        {5844, bc428, "fld_disability"},
        {5856, bc428, "fld_tuition"},
        {583301, bc428, "fld_ws58330.fld_child1"},
        {583302, bc428, "fld_ws58330.fld_child2"},
        {583303, bc428, "fld_ws58330.fld_child3"},
        {583304, bc428, "fld_ws58330.fld_child4"},
        {583305, bc428, "fld_ws58330.fld_child5"},
        {583306, bc428, "fld_ws58330.fld_child6"},
        {5920, TaxData_BC_Sch11::kType, "fld_59200", false, false, true},
        {11001, TaxData_BC_Sch11::kType, "fld_1", true},
    };
    t.makeWizard = &makeForm<CWizData_BC>;
    t.pageFigures = &BritishColumbiaPages::fillFigures;
    t.disabilityClaim = {bc428, "fld_5844.fld_ws5844_claim"};
    t.checks.federalTuitionTransfer = "fld_transferamt";
    t.checks.provincialTuitionTransfer = "fld_59200";
    t.foreignTaxCreditByT1Province = true;
    t.summarySchedule2.line59020 = "fld_5902";
    // Lines 59140 to 59200 and the unused tuition carried forward.
    t.summarySchedule11 = {"fld_59140", nullptr, nullptr, "fld_59200", "fld_CarryFwd"};
    t.checks.coupleAdoptionMax = BritishColumbiaFigures::kCredits.adoptionMax;
    // The tuition designated by the spouse is checked against the spouse's
    // provincial Schedule 11 only when the spouse's province answers for it
    // (a province without a transfer line would make the check always fail).
    t.checks.checksDesignatedTuition = true;
    t.checks.designatedTuitionOnlyWhenAnswered = true;
    return t;
}

} // namespace

CBCTaxManager::CBCTaxManager() : Prov428Manager(PROV_BC, britishColumbiaTables(), BritishColumbiaFigures::kCredits) {}

TaxData_BC_Credit* CBCTaxManager::bc479() const { return kept<TaxData_BC_Credit>(TaxData_BC_Credit::kType); }
TaxData_BC_Sch11* CBCTaxManager::bcSch11() const { return kept<TaxData_BC_Sch11>(TaxData_BC_Sch11::kType); }
TaxData_BC_Sch12* CBCTaxManager::bcSch12() const { return kept<TaxData_BC_Sch12>(TaxData_BC_Sch12::kType); }
CTaxData_T1231* CBCTaxManager::t1231() const { return kept<CTaxData_T1231>(CTaxData_T1231::kType); }
TaxData_T1356* CBCTaxManager::t1356() const { return kept<TaxData_T1356>(TaxData_T1356::kType); }
CTaxData_BC_T1014* CBCTaxManager::t1014() const { return kept<CTaxData_BC_T1014>(CTaxData_BC_T1014::kType); }
CTaxData_BC_T1014_1* CBCTaxManager::t1014_1() const { return kept<CTaxData_BC_T1014_1>(CTaxData_BC_T1014_1::kType); }
TaxData_T1014_2* CBCTaxManager::t1014_2() const { return kept<TaxData_T1014_2>(TaxData_T1014_2::kType); }
CWizData_BC* CBCTaxManager::bcWizard() const { return dynamic_cast<CWizData_BC*>(wizard()); }

