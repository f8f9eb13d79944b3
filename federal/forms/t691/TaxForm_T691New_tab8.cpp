#include "TaxForm_T691New_tab8.h"
#include "PageTables.h"
#include "TaxData_T691New.h"

using namespace PageTables;

void TaxForm_T691New_tab8::AssociateFormData()
{
    if (!formAs<TaxData_T691New>())
        return;
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_MinAmt_2", "Line 108 of Part 1."},
        {"fld_BasicFedTax_2", "Line 7 of Part 2."},
        {"fld_part7_RecapITC", "Calculated from line 8 of form T2038(IND)."},
        {"fld_part7_4", "Line 2 plus line 3."},
        {"fld_part7_LoggingTC", "Calculated from the federal logging tax credit of the return."},
        {"fld_F41600", "Calculated from line 41600 of the return."},
        {"fld_part7_7", "Line 5 plus line 6."},
        {"fld_part7_8", "Line 4 minus line 7."},
        {"fld_part7_9", "Line 11 of Part 4."},
        {"fld_part7_10", "Line 7 of Part 3."},
        {"fld_part7_AfFTC", "Line 9 minus line 10, not below 0."},
        {"fld_taxForSpecialFTC", "Line 9 of Part 4."},
        {"fld_taxAllForeign", "Amount (a) plus line 8 of Part 4."},
        {"fld_115", "Line 11 times the fraction."},
        {"fld_116", "Line 8 plus line 12."},
        {"fld_CarryOverAdd", "Line 1 minus line 13, not below 0."},
        {"fld_119", "Line 5 of Part 2."},
        {"fld_part8_3", "Calculated from line 8 of form T2038(IND)."},
        {"fld_part8_4", "Line 2 plus line 3."},
        {"fld_FedTaxT1206_1", "Calculated from line 8 of form T1206."},
        {"fld_part8_6", "Calculated from the federal logging tax credit of the return."},
        {"fld_part8_7", "Calculated from line 41600 of the return."},
        {"fld_part8_8", "Lines 5 to 7."},
        {"fld_121", "Line 4 minus line 8."},
        {"fld_122", "Line 108 of Part 1."},
        {"fld_MaxCarryOver", "Line 9 minus line 10, not below 0."},
        {"fld_125", "Line 1 minus line 12."},
        {"fld_126", "Line 14 of Part 7."},
        {"fld_127", "Line 13 plus line 14."},
        {"fld_CarryOverNextY", "Line 15 minus line 16, not below 0."},
        {"fld_15", "Lines 2 to 4."},
        {"fld_67860", "Line 1 minus line 5, not below 0."},
    });
}

void TaxForm_T691New_tab8::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // Line 12 is the lesser of lines 1 and 11 unless "overwrite" is ticked.
    if (auto* form = formAs<TaxData_T691New>())
        setCalculatedWhen(*this, {{"fld_CarryOverApplied", !form->fld_ws_overwrite_CarryOverApplied.isChecked(),
                                   "The lesser of line 1 and line 11; tick \"overwrite\" to claim less.",
                                   "The amount you claim: at most the lesser of line 1 and line 11."}});
}
