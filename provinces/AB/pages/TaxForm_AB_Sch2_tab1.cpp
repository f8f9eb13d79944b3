#include "TaxForm_AB_Sch2_tab1.h"
#include "ProvPageEntries.h"
#include "TaxDataForm.h"

void TaxForm_AB_Sch2_tab1::AssociateFormData()
{
    // Both spouses' returns together: the calculation fills the spouse's
    // amounts, so they are shown, not typed.
    if (getForm()->isCoupledReturn())
        for (DoubleLineEdit* box : {ui.fld_1, ui.fld_3, ui.fld_SpF58040, ui.fld_SpLine24, ui.fld_SpF58560}) {
            box->setReadOnly(true);
            box->setToolTip(tr("Calculated from your spouse's Form AB428."));
        }
    // The worked lines show their sources (read-only, not greyed out).
    for (DoubleLineEdit* box : {ui.fld_5, ui.fld_SpF26000, ui.fld_SpTaxInc, ui.fld_b4F59120, ui.fld_b4F59120_1,
                                ui.fld_59120, ui.fld_59120_1, ui.fld_result})
        box->setEnabled(true);
    ProvPageEntries::showCalculated(*this, {
        {"fld_5", "Calculated: lines 1 to 3 together."},
        {"fld_SpF26000", "Calculated: the tax of Form AB428 on your spouse's taxable income."},
        {"fld_SpTaxInc", "Calculated from your spouse's taxable income on your return: above the first bracket, "
                         "the tax beside it divided by the lowest rate."},
        {"fld_b4F59120", "Calculated: lines 6 to 8 together."},
        {"fld_b4F59120_1", "Calculated: line 9."},
        {"fld_59120", "Calculated: line 5 minus line 9."},
        {"fld_59120_1", "Calculated: line 10."},
        {"fld_result", "Calculated: line 4 minus line 10."},
    });
    BaseTaxPage::AssociateFormData();
}
