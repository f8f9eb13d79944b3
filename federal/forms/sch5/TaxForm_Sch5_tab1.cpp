#include "TaxForm_Sch5_tab1.h"
#include "DependantLists.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "schedules/TaxData_Sch5.h"

void TaxForm_Sch5_tab1::AssociateFormData()
{
    fillPageFigures(this, {{"caregiverChild", FederalFigures::Sch5::kCaregiverSupplement},
                           {"caregiverFloor", FederalFigures::Sch5::kCaregiverIncomeFloor},
                           {"caregiverLimit", FederalFigures::Sch5::kCaregiverIncomeLimit},
                           {"caregiverMax", FederalFigures::Sch5::kCaregiverMaximum}});
    if (!formAs<TaxData_Sch5>())
        return;
    fillDependantLists();
    // Each claim takes typing only with its "overwrite" ticked (GetDataFromDoc).
    for (DoubleLineEdit* claim : {ui.fld_InfirmDep_claim_1, ui.fld_InfirmDep_claim_2, ui.fld_InfirmDep_claim_3})
        claim->setToolTip(tr("The allowable amount for this dependant unless \"Overwrite\" is ticked; at most that."));
    BaseTaxPage::AssociateFormData();
}

// Item 0 is "no dependant", item i the return's i-th dependant, as they are now.
void TaxForm_Sch5_tab1::fillDependantLists()
{
    if (const auto* sch5 = formAs<TaxData_Sch5>())
        DependantLists::fill(sch5->GetDepInfo(),
                             {ui.fld_idxDep, ui.fld_idxInfirmDep1, ui.fld_idxInfirmDep2, ui.fld_idxInfirmDep3});
}

void TaxForm_Sch5_tab1::GetDataFromDoc()
{
    fillDependantLists();
    BaseTaxPage::GetDataFromDoc();
    const auto* sch5 = formAs<TaxData_Sch5>();
    if (!sch5)
        return;
    ui.fld_ws_303_apply->setEnabled(sch5->m_bCanClaimSpouse);
    ui.fld_ws_5109_apply->setEnabled(sch5->m_bCanClaimSpouse);
    ui.fld_InfirmDep_claim_1->setEnabled(sch5->infirmDep[0].overwrite.isChecked());
    ui.fld_InfirmDep_claim_2->setEnabled(sch5->infirmDep[1].overwrite.isChecked());
    ui.fld_InfirmDep_claim_3->setEnabled(sch5->infirmDep[2].overwrite.isChecked());
}
