#include "TaxForm_T691New_tab3.h"
#include "Money.h"
#include "TaxData_T691New.h"

void TaxForm_T691New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Line 42 applies only while line 41 holds nothing.
    if (auto* form = formAs<TaxData_T691New>())
        ui.fld_67920->setEnabled(IsZeroAmount(form->fld_B4F67920));
}
