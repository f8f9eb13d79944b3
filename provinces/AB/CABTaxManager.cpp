#include "CABTaxManager.h"
#include "AlbertaFigures.h"
#include "pages/AlbertaPageFigures.h"
#include "CTaxData_T79.h"
#include "CWizData_AB.h"
#include "ProvChecks.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"

namespace {

ProvPluginTables albertaTables()
{
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_AB_Tax::kType, "AB428", "Alberta Tax", true, false, true, 0, &makeForm<TaxData_AB_Tax>},
        {TaxData_AB_Sch2::kType, "AB Schedule 2",
         "Alberta Amounts Transferred From Your Spouse or Common-Law Partner", false, true, false, FORM_SCH2,
         &makeForm<TaxData_AB_Sch2>},
        {TaxData_AB_Sch11::kType, "AB Schedule 11", "Alberta Tuition and Education Amounts", false, true, false, FORM_SCH11,
         &makeForm<TaxData_AB_Sch11>},
        {CTaxData_T79::kType, "T79", "Alberta Royalty Tax Rebate (Individuals)", false, false, false, 0,
         &makeForm<CTaxData_T79>},
    };
    t.brackets.assign(AlbertaFigures::kBrackets.begin(), AlbertaFigures::kBrackets.end());
    constexpr int ab428 = TaxData_AB_Tax::kType;
    t.amounts = {
        {5804, ab428, "fld_5804"},
        {5808, ab428, "fld_5808"},
        {5824, ab428, "fld_5824"},
        {5824269, ab428, "fld_5824_rc269"},
        {5828, ab428, "fld_5828"},
        {5829, ab428, "fld_5829"},
        {5832, ab428, "fld_5832"},
        {5833, ab428, "fld_5833"},
        {5836, ab428, "fld_5836"},
        {5844, ab428, "fld_5844"},
        {5856, ab428, "fld_5856"},
        {583301, ab428, "fld_ws58330.fld_child1"},
        {583302, ab428, "fld_ws58330.fld_child2"},
        {583303, ab428, "fld_ws58330.fld_child3"},
        {583304, ab428, "fld_ws58330.fld_child4"},
        {583305, ab428, "fld_ws58330.fld_child5"},
        {583306, ab428, "fld_ws58330.fld_child6"},
        {11001, TaxData_AB_Sch11::kType, "fld_1", true},
    };
    t.makeWizard = &makeForm<CWizData_AB>;
    t.pageFigures = &AlbertaPages::fillFigures;
    t.disabilityClaim = {ab428, "fld_ws_5844.fld_ws5844_claim"};
    t.checks.adoption = {"fld_313", ab428, "fld_5833",
                         "You must claim adoption credit at field 31300 and line 58330 on page 1 of AB Tax at the same "
                         "time."};
    t.foreignTaxCreditByT1Province = true;
    t.summarySchedule2.line59090 = nullptr;
    // The summary keeps its own lines 59140 to 59200 of an Alberta return.
    t.summarySchedule11.writesLines = false;
    t.checks.coupleAdoptionMax = AlbertaFigures::kCredits.adoptionMax;
    return t;
}

} // namespace

CABTaxManager::CABTaxManager() : Prov428Manager(PROV_AB, albertaTables(), AlbertaFigures::kCredits) {}

TaxData_AB_Sch11* CABTaxManager::abSch11() const { return kept<TaxData_AB_Sch11>(TaxData_AB_Sch11::kType); }
CTaxData_T79* CABTaxManager::t79() const { return kept<CTaxData_T79>(CTaxData_T79::kType); }
