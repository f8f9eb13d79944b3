#include "TaxForm_RC383_tab1.h"
#include "TaxData_RC383.h"

void TaxForm_RC383_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Lines 1 and 2 are the T4 slips' totals unless overwritten.
    if (auto* form = formAs<TaxData_RC383>()) {
        ui.fld_5875->setEnabled(form->fld_overwrite_5875.isChecked());
        ui.fld_5881->setEnabled(form->fld_overwrite_5881.isChecked());
    }
}
