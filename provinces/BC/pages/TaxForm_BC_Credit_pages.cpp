// What BC479's pages bind beyond their names: the forms its credits come from,
// where the lines the calculation fills come from, and what the certificate
// and month boxes take.
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "ProvPageEntries.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include "TaxForm_BC_Credit_tab1.h"
#include "TaxForm_BC_Credit_tab2.h"
#include "TaxForm_BC_Credit_tab3.h"

using namespace PageTables;
using ProvPageEntries::acceptOnly;

// ---- page 1 ----

void TaxForm_BC_Credit_tab1::AssociateFormData()
{
    addForwardBoxes(*this, {{"fld_6048", 60480, TaxData_BC_Sch12::kType, 1}});
    setCalculated(*this, {
        {"fld_t1_236_after_F5230", "From your net income on your return."},
        {"fld_spouse_t1_236_after_F5230", "From your spouse's net income on your return."},
        {"fld_spouse_t1_213", "From your spouse's amounts on your return."},
        {"fld_spouse_after_t1_213", "Calculated: lines 1 and 2 of column 2 together."},
        {"fld_spouse_UCCB", "From your spouse's amounts on your return."},
        {"fld_spouse_after_UCCB", "Calculated: line 3 minus line 4 of column 2."},
        {"fld_adjusted_family_inc", "Calculated: line 5 of both columns together."},
        {"fld_after_adjusted_family_inc", "Calculated: ${familyThreshold} with a spouse, ${singleThreshold} without."},
        {"fld_inc_forsalecredit", "Calculated: line 6 minus line 7."},
        {"fld_6033", "Calculated: ${perPerson} when you claim the sales tax credit."},
        {"fld_6035", "Calculated: ${perPerson} for your spouse when you claim the sales tax credit for both."},
        {"fld_after_6035", "Calculated: lines 9 and 10 together."},
        {"fld_inc_forsalecredit_1", "Calculated: line 8."},
        {"fld_b4_salestc", "Calculated: {salesTaxReduction%} of line 8."},
        {"fld_saletc", "Calculated: line 11 minus line 12."},
        {"fld_6048", "Calculated on Schedule BC(S12)."},
        {"fld_6048_credit", "Calculated: {renovationRate%} of the expenses beside it."},
        {"fld_Line15", "Calculated: lines 13 and 14 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- page 2 ----

void TaxForm_BC_Credit_tab2::AssociateFormData()
{
    // A certificate number is nine digits; a shorter one is reported when the
    // return is checked.
    acceptOnly(*this, {"fld_60491", "fld_60496"}, "[0-9]{0,9}");
    addForwardBoxes(*this, {
        {"fld_60545", 60545, TaxData_T1356::kType, 1},
        {"fld_60546", 60546, TaxData_T1356::kType, 1},
        {"fld_6055", 60550, CTaxData_BC_T1014::kType, 1},
        {"fld_6056", 60560, CTaxData_BC_T1014_1::kType, 1},
        {"fld_60570", 60570, TaxData_T1014_2::kType, 1},
    });
    setCalculated(*this, {
        {"fld_Line15_1", "Calculated: line 15."},
        {"fld_vc_credit", "Calculated: lines 17, 18 and 20 together, at most ${ventureCapitalMax}."},
        {"fld_60545", "Calculated on Form T1356."},
        {"fld_60546", "Calculated on Form T1356."},
        {"fld_after_F60546", "Calculated: lines 25 and 26 together."},
        {"fld_6055", "Calculated on Form T1014."},
        {"fld_6056", "Calculated on Form T1014-1."},
        {"fld_60570", "Calculated on Form T1014-2."},
        {"fld_AfterF60570", "Calculated: lines 28 to 30 together."},
        {"fld_Temp32", "Calculated: lines 16, 22, 23, 27 and 31 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- page 3 ----

void TaxForm_BC_Credit_tab3::AssociateFormData()
{
    // Whole months, at most 12 at one address: a typed 5.5 would be stored as 6
    // and earn the credit.
    acceptOnly(*this, {"fld_RentMonth_1", "fld_RentMonth_2", "fld_RentMonth_3"}, ProvPageEntries::kMonths);
    setCalculated(*this, {
        {"fld_Temp32_1", "Calculated: line 32."},
        {"fld_60575", "Calculated: the months of column C together, at most 12; none below 6."},
        {"fld_AdjFamnetInc", "Calculated: line 6."},
        {"fld_AfterBase", "Calculated: line 36 minus line 37."},
        {"fld_BeforeF60576", "Calculated: {renterReduction%} of line 38."},
        {"fld_60576", "Calculated: line 35 minus line 40, with 6 months of rent or more."},
        {"fld_bc_credit", "Calculated: lines 33 and 41 together."},
    });
    BaseTaxPage::AssociateFormData();
}
