#include "TaxForm_T778New_tab2.h"
#include "PageTables.h"
#include "TaxData_T778New.h"

void TaxForm_T778New_tab2::AssociateFormData()
{
    auto* t778 = formAs<TaxData_T778New>();
    if (!t778)
        return;
    bindShownAmount(ui.fld_4_2, &t778->fld_4);
    BaseTaxPage::AssociateFormData();
    PageTables::setCalculated(*this, {
        {"fld_4_1", "Calculated: line 4 of Part B."},
        {"fld_10", "Calculated: line 4 times 2.5%."},
        {"fld_12", "Calculated: line 10 times the weeks."},
        {"fld_11", "Calculated: line 10 times the months."},
        {"fld_67980", "Calculated: lines 11 and 12."},
        {"fld_14", "Calculated: line 7 or line 13, whichever is less."},
        {"fld_15", "Calculated: line 4 times 2.5%."},
        {"fld_16", "Calculated: line 15 times the weeks."},
        {"fld_17", "Calculated: line 15 times the months."},
        {"fld_67990", "Calculated: lines 16 and 17."},
        {"fld_19", "Calculated: line 4 minus line 9 or line 14."},
        {"fld_20", "Calculated: line 5 minus line 9 or line 14."},
        {"fld_21_a", "Calculated from your return: net income without lines 21400 and 23500."},
        {"fld_21", "Calculated: two thirds of the net income, not below zero."},
        {"fld_22", "Calculated: line 13 minus line 6, not below zero."},
        {"fld_23", "Calculated: the least of lines 18 to 22, not below zero."},
        {"fld_24", "Calculated: line 9 or line 14."},
        {"fld_result", "Calculated: lines 23 and 24."},
    });
    ui.fld_4_2->setReadOnly(true);
    ui.fld_4_2->setToolTip(tr("Calculated: line 4 of Part B."));
}
