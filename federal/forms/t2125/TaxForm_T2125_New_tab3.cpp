#include "TaxForm_T2125_New_tab3.h"
#include "PageTables.h"
#include "TaxData_T2125_New.h"

using namespace PageTables;

void TaxForm_T2125_New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T2125_New>())
        return;
    for (CT1ComboBox* province : {ui.fld_coowner_iprov_1, ui.fld_coowner_iprov_2, ui.fld_coowner_iprov_3,
                                  ui.fld_coowner_iprov_4})
        province->LoadProvs();
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_deduct_partnership_6", "The five amounts above."},
        {"fld_usehome_8", "The expenses above."},
        {"fld_usehome_10", "The subtotal minus the personal-use part."},
        {"fld_usehome_14", "The subtotal, the capital cost allowance and the amount carried forward."},
        {"fld_usehome_15", "Amount 5D of page 2, or 0 when negative."},
        {"fld_usehome_16", "Amount 1 minus amount 2, or 0 when negative."},
        {"fld_coowner_netincome_1", "Line 9369 times the partner's percentage."},
        {"fld_coowner_netincome_2", "Line 9369 times the partner's percentage."},
        {"fld_coowner_netincome_3", "Line 9369 times the partner's percentage."},
        {"fld_coowner_netincome_4", "Line 9369 times the partner's percentage."},
    });
}

void TaxForm_T2125_New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* statement = formAs<TaxData_T2125_New>();
    if (!statement)
        return;
    // A line worked out by the calculation unless its box says otherwise.
    const bool byRate = statement->fld_usehome_usepersonalrate.isChecked();
    ui.fld_usehome_9->setReadOnly(byRate);
    ui.fld_usehome_9->setToolTip(byRate ? tr("The subtotal times the personal-use percentage.")
                                        : tr("The personal-use part, at most the subtotal."));
    const bool ownClaim = statement->fld_ws_overwrite_homeuse.isChecked();
    ui.fld_usehome_17->setReadOnly(!ownClaim);
    ui.fld_usehome_17->setToolTip(ownClaim ? tr("Your claim as entered, at most the lesser of amounts 1 and 2.")
                                           : tr("The lesser of amounts 1 and 2; tick \"overwrite\" to enter it."));
}
