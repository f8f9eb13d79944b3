#include "TaxForm_T691New_tab7.h"
#include "PageTables.h"
#include "TaxData_T691New.h"

using namespace PageTables;

void TaxForm_T691New_tab7::AssociateFormData()
{
    if (!formAs<TaxData_T691New>())
        return;
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_MinAmt_1", "Line 108 of Part 1."},
        {"fld_SpclFrgnTC_1", "Line 11 of Part 4."},
        {"fld_NetMinTaxPayable", "Line 1 minus line 2, not below 0."},
        {"fld_RegFedTaxPayable_1", "Line 15 of Part 3."},
        {"fld_93", "Line 4 of Part 3."},
        {"fld_94", "Line 4 minus line 5, not below 0."},
        {"fld_part5_AfSurTax", "Line 3 minus line 6, not below 0."},
        {"fld_part5_8", "Line 12 of Part 3."},
        {"fld_part5_10", "Line 8 minus line 9, not below 0."},
        {"fld_95", "Line 7 minus line 10, not below 0."},
        {"fld_96", "Line 7 of Part 2."},
        {"fld_Line20T1206", "Calculated from form T1206."},
        {"fld_98", "Line 1 minus line 2, not below 0."},
        {"fld_99", "Line 108 of Part 1."},
        {"fld_100", "The greater of line 3 and line 4."},
        {"fld_Line20T1206_1", "Calculated from form T1206."},
        {"fld_102", "Line 5 plus line 6."},
        {"fld_103", "Line 3 of Part 5."},
        {"fld_part6_10", "Needs form T2203, which the program does not have: always 0."},
        {"fld_part6_11", "Line 10 when it holds an amount, else line 9."},
        {"fld_part6_12", "Line 8 plus line 11."},
        {"fld_Line24T1206", "Calculated from form T1206."},
        {"fld_67930", "The greater of line 12 and line 13 when the minimum tax applies; the return takes it as "
                      "line 41700."},
    });
}
