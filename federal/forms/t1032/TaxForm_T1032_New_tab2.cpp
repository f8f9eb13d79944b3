#include "TaxForm_T1032_New_tab2.h"
#include "TaxData_T1032_New.h"

void TaxForm_T1032_New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* form = formAs<TaxData_T1032_New>();
    if (!form)
        return;
    // The pensioner's line 35 comes from the slips unless overwritten; the
    // transferee's from the pensioner's form when both file together.
    const bool pensioner = form->isPensioner();
    ui.fld_LineM_review->setEnabled(!pensioner);
    ui.fld_6804_overwrite->setEnabled(pensioner);
    ui.fld_68040->setEnabled(pensioner ? form->fld_6804_overwrite.isChecked() : !form->isCoupledReturn());
}
