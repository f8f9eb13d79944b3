#include "TaxForm_T691New_tab2.h"
#include "TaxData_T691New.h"

void TaxForm_T691New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Line 15 is Schedule 3's amount unless overwritten.
    if (auto* form = formAs<TaxData_T691New>())
        ui.fld_CapGain->setEnabled(form->fld_CapGain_overwrite.isChecked());
}
