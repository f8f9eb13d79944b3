#include "TaxForm_T691New_tab5.h"
#include "PageTables.h"
#include "TaxData_T691New.h"

using namespace PageTables;

void TaxForm_T691New_tab5::AssociateFormData()
{
    if (!formAs<TaxData_T691New>())
        return;
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_ResultTotal_1", "Line 83 on page 4."},
        {"fld_from_F120", "Calculated from line 12000 of the return."},
        {"fld_from_F180", "Calculated from line 12010 of the return."},
        {"fld_44_e", "Amount B times {otherGrossUpShare%}."},
        {"fld_F120MinusF180", "Amount A minus amount B."},
        {"fld_44_f", "Amount C times {eligibleGrossUpShare%}."},
        {"fld_DvndCredit", "Line 85 plus line 86."},
        {"fld_F25400", "Calculated from line 25400 of the return."},
        {"fld_CapGainReductionCredit", "Line 25400 times {deductionShare%}."},
        {"fld_Credit89", "Line 87 plus line 88."},
        {"fld_F25395", "Calculated from line 25395 of the return."},
        {"fld_Credit90", "Line 25395 times 2."},
        {"fld_Line91", "Calculated from line 25395 of the return."},
        {"fld_Credit92", "Line 90 minus line 91."},
        {"fld_B4AdjTaxInc", "Line 89 plus line 92."},
        {"fld_AdjTaxInc", "Line 84 minus line 93, not below 0."},
        {"fld_NetAdjTaxInc", "Line 94 minus the basic exemption, not below 0."},
        {"fld_GrossMiniAmt", "Line 96 times {minimumTaxRate%}."},
        {"fld_GrossMiniAmt_1", "Line 98."},
        {"fld_35000_1", "Calculated from line 35000 of the return."},
        {"fld_F34900", "Calculated from line 34900 of the return."},
        {"fld_AfterF34900", "Line 100 minus line 101."},
        {"fld_L107_a", "Line 102."},
        {"fld_L107", "Line 102 times {creditsRate%}."},
        {"fld_L108_a", "Line 101."},
        {"fld_L108", "Line 101 times {donationCreditRate%}."},
        {"fld_LoggingCredit", "Calculated from the federal logging tax credit of the return."},
        {"fld_B4MinAmt", "Lines 103 to 106."},
        {"fld_MinAmt", "Line 99 minus line 107, not below 0."},
        {"fld_60", "Calculated from line 40400 of the return."},
        {"fld_35000_2", "Calculated from line 35000 of the return."},
        {"fld_40425", "Calculated from line 40425 of the return."},
        {"fld_64", "Line 2 plus line 3."},
        {"fld_TaxB4MTCarryOver", "Line 1 minus line 4, not below 0."},
        {"fld_MTCarryOver", "Line 12 of Part 8 on page 8."},
        {"fld_BasicFedTax", "Line 5 minus line 6, not below 0."},
    });
}
