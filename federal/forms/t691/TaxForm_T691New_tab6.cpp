#include "TaxForm_T691New_tab6.h"
#include "PageTables.h"
#include "TaxData_T691New.h"

using namespace PageTables;

void TaxForm_T691New_tab6::AssociateFormData()
{
    if (!formAs<TaxData_T691New>())
        return;
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_BasicFedTax_1", "Line 7 of Part 2."},
        {"fld_NonResiSurtax", "Not worked out: the surtax of a non-resident or deemed resident goes on line 3."},
        {"fld_part3_4", "Line 3 when it holds an amount, else line 2."},
        {"fld_RecaptureInvTaxCredit", "Calculated from line 8 of form T2038(IND)."},
        {"fld_69", "Lines 1, 4 and 5."},
        {"fld_FedFrgnTC", "Calculated from the T2209 forms."},
        {"fld_fed_loggingcredit", "Calculated from the federal logging tax credit of the return."},
        {"fld_72", "Line 7 plus line 8."},
        {"fld_FedTaxPayable", "Line 6 minus line 9, not below 0."},
        {"fld_FedPolTC", "Calculated from line 41000 of the return."},
        {"fld_ITCFromT2038", "Calculated from line H of form T2038(IND)."},
        {"fld_41400", "Calculated from line 41400 of the return."},
        {"fld_B4RegFedTaxPayable", "Lines 11 to 13."},
        {"fld_RegFedTaxPayable", "Line 10 minus line 14, not below 0."},
        {"fld_80", "Calculated from the T2209 forms."},
        {"fld_81", "Lines 1 to 3."},
        {"fld_83", "Line 4 times {minimumTaxRate%}."},
        {"fld_84_a", "Calculated from the T2209 forms."},
        {"fld_84", "Amount (a) times {foreignTaxShare%}."},
        {"fld_86", "Line 7 plus line 8."},
        {"fld_87", "The lesser of line 6 and line 9."},
        {"fld_SpclFrgnTC", "The greater of line 10 and line 7 of Part 3."},
    });
}
