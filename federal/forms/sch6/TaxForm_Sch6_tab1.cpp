#include "TaxForm_Sch6_tab1.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "TaxData_Sch6.h"

void TaxForm_Sch6_tab1::AssociateFormData()
{
    // Column 2 takes the spouse's net income, repayments and benefits from the
    // spouse's details on the T1; in a couple's return, the working income too,
    // from the spouse's own return.
    PageTables::setCalculated(*this, {
        {"fld_spouse_236", "Calculated from your spouse's net income on your T1."},
        {"fld_spouse_213", "Calculated from your spouse's repayments (lines 21300 and 23200) on your T1."},
        {"fld_spouse_117", "Calculated from your spouse's UCCB and RDSP income on your T1."},
    });
    if (auto* sch6 = formAs<TaxData_Sch6>(); sch6 && sch6->isCoupledReturn())
        PageTables::setCalculated(*this, {
            {"fld_spouse_101and104", "Calculated from your spouse's return (lines 10100 and 10400)."},
            {"fld_384", "Calculated from your spouse's return (line 13010)."},
            {"fld_spouse_selfemp_inc", "Calculated from your spouse's return (self-employment income)."},
        });
    fillPageFigures(this, {{"secondaryEarnerMax", FederalFigures::Cwb::kSecondaryEarnerExemptionMax}});
    BaseTaxPage::AssociateFormData();
}
