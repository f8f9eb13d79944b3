#include "TaxForm_T1223_tab1.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "TaxData_T1223.h"

void TaxForm_T1223_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_T1223>())
        return;
    BaseTaxPage::AssociateFormData();
    const QString fromT1 = tr("Calculated from your return's identification.");
    for (StringLineEdit* box : {ui.fld_lastname, ui.fld_firstname, ui.fld_taxyear, ui.fld_SIN, ui.fld_homeaddr})
        PageTables::setCalculated(*this, box->objectName(), fromT1);
}
