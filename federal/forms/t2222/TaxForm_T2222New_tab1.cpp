#include "TaxForm_T2222New_tab1.h"
#include "CTaxData_T2222.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"

using namespace PageTables;

void TaxForm_T2222New_tab1::AssociateFormData()
{
    auto* form = formAs<CTaxData_T2222>();
    if (!form)
        return;
    // The lists are filled before the base binds, so the stored province shows.
    ui.fld_iprov_1->LoadProvs();
    ui.fld_iprov_2->LoadProvs();
    BaseTaxPage::AssociateFormData();
    // Line 5's right-hand column repeats line 5.
    bindShownAmount(ui.fld_ZoneA_Final_2, &form->fld_ZoneA_Final);
    setCalculated(*this, {
        {"fld_ZoneA_BasicAmt", "Line 1: the days times ${zoneA.00}."},
        {"fld_ZoneA_AddAmt", "Line 2: the days times ${zoneA.00}."},
        {"fld_6749", "Line 1 plus line 2."},
        {"fld_6757", "The total of box 31 of your T4 slips and box 124 of your T4A slips marked Zone A."},
        {"fld_ZoneA_Final", "Line 3 minus line 4, not below 0."},
        {"fld_ZoneA_Final_2", "Line 3 minus line 4, not below 0."},
        {"fld_ZoneB_BasicAmt", "Line 6: the days times ${zoneB.00}."},
        {"fld_ZoneB_AddAmt", "Line 7: the days times ${zoneB.00}."},
        {"fld_6752", "Line 6 plus line 7."},
        {"fld_6759", "The total of box 31 of your T4 slips and box 124 of your T4A slips marked Zone B."},
        {"fld_ZoneB_Final", "Line 8 minus line 9, not below 0."},
        {"fld_ZoneB_Final_1", "Line 8 minus line 9, not below 0."},
        {"fld_Zone_total", "Line 5 plus line 10."},
        {"fld_Line236", "Calculated from line 23600 of the return."},
        {"fld_Line236_Partial", "{capRate%} of line 23600, not below 0."},
        {"fld_Residency_Deduction", "The lesser of line 11 and line 12."},
    });
    fillPageFigures(this, {{"zoneA", FederalFigures::T2222::kZoneADailyAmount},
                           {"zoneB", FederalFigures::T2222::kZoneBDailyAmount},
                           {"capRate", FederalFigures::T2222::kResidencyCapRate}});
}
