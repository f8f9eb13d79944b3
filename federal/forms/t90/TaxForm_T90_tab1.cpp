#include "TaxForm_T90_tab1.h"
#include "PageTables.h"
#include "TaxData_T90.h"

void TaxForm_T90_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T90>())
        return;
    BaseTaxPage::AssociateFormData();
    PageTables::setCalculated(*this, {
        {"fld_Box71T4", "Calculated from the T4 slips: box 71."},
        {"fld_10000", "Calculated: lines 1 to 3."},
        {"fld_PensionBenefits", "Calculated from the T4A(P) slips exempt under the Indian Act: box 20."},
        {"fld_SubTotal", "Calculated: lines 4 to 13."},
        {"fld_line15", "Calculated: line 14 minus line 15."},
        {"fld_TotalExemptIncome", "Calculated: line 16 minus line 17."},
        {"fld_10026", "Calculated: line 18 minus line 19, not below zero."},
    });
    ui.fld_EIBenefit->setToolTip(tr("From the T4E and T4A slips exempt under the Indian Act unless \"overwrite\" is "
                                    "ticked; at least that."));
    ui.fld_10019->setToolTip(tr("At most line 9."));
}

void TaxForm_T90_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    if (const auto* t90 = formAs<TaxData_T90>())
        ui.fld_EIBenefit->setEnabled(t90->fld_7_overwrite.isChecked());
}
