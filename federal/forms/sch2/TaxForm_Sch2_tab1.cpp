#include "TaxForm_Sch2_tab1.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "schedules/TaxData_Sch2.h"

using namespace PageTables;

void TaxForm_Sch2_tab1::AssociateFormData()
{
    fillPageFigures(this, {{"threshold1", FederalFigures::kBrackets[1].threshold},
                           {"creditRate", FederalFigures::kCreditRate},
                           {"pensionMax", FederalFigures::Sch2::kMaxPensionAmount}});
    if (!formAs<TaxData_Sch2>())
        return;
    setCalculated(*this, {
        {"fld_5", "Calculated: lines 1 to 5."},
        {"fld_SpTaxInc", "Calculated from your spouse's taxable income."},
        {"fld_tax_inc", "Calculated from your spouse's taxable income."},
        {"fld_before_351", "Calculated: lines 8 to 10."},
        {"fld_351", "Calculated: line 7 minus line 11."},
        {"fld_after_351", "Calculated: line 6 minus line 12."},
    });
    BaseTaxPage::AssociateFormData();
}

// The lines the spouse's own return fills in a coupled return.
void TaxForm_Sch2_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const auto* sch2 = formAs<TaxData_Sch2>();
    if (!sch2)
        return;
    const bool fromSpouse = sch2->m_bFilledFromSpouse;
    const QString tip = fromSpouse ? tr("Calculated from your spouse's return.") : QString();
    for (DoubleLineEdit* box : {ui.fld_35200, ui.fld_35300, ui.fld_355, ui.fld_357, ui.fld_SpF30000,
                                ui.fld_SpLine24, ui.fld_SpF32300}) {
        box->setReadOnly(fromSpouse);
        box->setToolTip(tip);
    }
    ui.fld_overwrite_353->setEnabled(!fromSpouse);
}
