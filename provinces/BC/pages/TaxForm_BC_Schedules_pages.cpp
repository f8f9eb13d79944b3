// What the pages of Schedules BC(S2) and BC(S11) and of the credit forms
// T1014, T1231 and T1356 bind beyond their names: where the lines the
// calculation fills come from.
#include "ProvFormPages.h"
#include "PageTables.h"
#include "StringLineEdit.h"
#include "TaxDataForm.h"
#include "TaxForm_BC_Sch11_tab1.h"
#include "TaxForm_BC_Sch2_tab1.h"
#include "TaxForm_BC_T1014_tab1.h"
#include "TaxForm_BC_T1014_tab2.h"
#include "TaxForm_T1231_tab1.h"
#include "TaxForm_T1356_tab1.h"
#include "TaxForm_BC_T1014_1_tab1.h"
#include "TaxForm_T1014_2_tab1.h"
#include "TaxForm_BC_Sch12_tab1.h"

using namespace PageTables;

void TaxForm_BC_Sch2_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_2", "From line 35500 of your federal Schedule 2, at most ${pensionMax}."},
        {"fld_SpTaxInc", "Calculated from your spouse's taxable income on your return."},
    });
    // Both spouses' returns together: the spouse's amounts come from the
    // spouse's Form BC428.
    if (getForm()->isCoupledReturn()) {
        for (const char* name : {"fld_5902", "fld_3", "fld_SpF58040", "fld_SpLine24", "fld_SpF58560"})
            setCalculated(*this, {{name, "Calculated from your spouse's Form BC428."}});
        findChild<QWidget*>(QStringLiteral("fld_overwrite_5902"))->setEnabled(false);
    }
    BaseTaxPage::AssociateFormData();
}

void TaxForm_BC_Sch11_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_59140", "From line 8 of your federal Schedule 11."},
        {"fld_6", "Calculated: lines 1 and 2 together."},
        {"fld_7", "Calculated: your taxable income; above ${firstBracketTop}, line 8 of Form BC428 divided by {lowestRate%}."},
        {"fld_8", "From line 40 of your Form BC428."},
        {"fld_9", "Calculated: line 4 minus line 5."},
        {"fld_UnusedAmtClaimed", "Calculated: the lesser of lines 1 and 6."},
        {"fld_11", "Calculated: line 6 minus line 7."},
        {"fld_12", "Calculated: the lesser of lines 2 and 8."},
        {"fld_AmtClaimed", "Calculated: lines 7 and 9 together."},
        {"fld_14", "Calculated: line 3."},
        {"fld_15", "Calculated: line 10."},
        {"fld_16", "Calculated: line 11 minus line 12."},
        {"fld_17", "Calculated: line 2, at most ${tuitionTransferMax}."},
        {"fld_18", "Calculated: line 9."},
        {"fld_MaxTrsf", "Calculated: line 14 minus line 15."},
        {"fld_CarryFwd", "Calculated: line 13 minus line 17."},
    });
    ProvFormPages::bindRequest(*this, "fld_59200", tr("at most line 16"));
    BaseTaxPage::AssociateFormData();
}

void TaxForm_BC_T1014_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_Part1Level1", "Calculated: ${level1} when level 1 is ticked."},
        {"fld_Part1Level2", "Calculated: ${level2} when level 2 is ticked."},
        {"fld_6343", "Calculated: lines 1 and 2 together."},
        {"fld_6344", "Calculated: ${level3} when level 3 is ticked."},
        {"fld_6345", "Calculated: ${level4} when level 4 is ticked."},
        {"fld_after_6345", "Calculated: lines 4 and 5 together."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_BC_T1014_tab2::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_Part3_FromLine3", "Calculated: line 3 when Part 3 is ticked."},
        {"fld_Part3_FromLine8", "Calculated: line 6 when Part 3 is ticked."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T1231_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_68800", "Calculated: {flowThroughRate%} of line 1."},
        {"fld_7", "From line 89 of your Form BC428."},
    });
    ProvFormPages::bindRequest(*this, "fld_68820", tr("at most line 12"));
    ProvFormPages::bindRequest(*this, "fld_68830", tr("at most what line 13 leaves of line 12"));
    ProvFormPages::bindRequest(*this, "fld_68840", tr("at most what lines 13 and 14 leave of line 12"));
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T1356_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_ExpAmountTotal", "Calculated: the expenditures together."},
        {"fld_ExpAmountTotal_1", "Calculated: line 1."},
        {"fld_AfterAssistance", "Calculated: line 2 minus line 3."},
        {"fld_60545", "Calculated: {cleanBuildingsRate%} of line 4."},
        {"fld_ExpPartnership_1", "Calculated: line 7."},
        {"fld_AfterAssistancePartner", "Calculated: line 8 minus line 9."},
        {"fld_PartnerTotalCredit", "Calculated: {cleanBuildingsRate%} of line 10."},
        {"fld_60546", "Calculated: line 12 times the percentage of line 13."},
    });
    BaseTaxPage::AssociateFormData();
}
