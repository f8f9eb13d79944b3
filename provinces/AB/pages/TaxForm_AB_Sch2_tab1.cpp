#include "TaxForm_AB_Sch2_tab1.h"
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
    BaseTaxPage::AssociateFormData();
}
