#include "TaxForm_AB_Sch11_tab1.h"
#include "ProvPageEntries.h"

void TaxForm_AB_Sch11_tab1::AssociateFormData()
{
    // The worked lines show their sources (read-only, not greyed out).
    for (DoubleLineEdit* box : {ui.fld_7, ui.fld_8, ui.fld_9, ui.fld_13, ui.fld_14, ui.fld_15, ui.fld_21})
        box->setEnabled(true);
    ProvPageEntries::showCalculated(*this, {
        {"fld_7", "Calculated: your taxable income; above the first bracket, line 8 of your Form AB428 divided by "
                  "{lowestRate%}; with the split income of Form T1206."},
        {"fld_8", "Calculated: the other amounts of your Form AB428 claimed before this schedule."},
        {"fld_9", "Calculated: line 2 minus line 3."},
        {"fld_13", "Calculated: the lesser of lines 1 and 4."},
        {"fld_14", "Calculated: line 1."},
        {"fld_15", "Calculated: line 5."},
        {"fld_21", "Calculated: line 6 minus line 7."},
    });
    BaseTaxPage::AssociateFormData();
}
