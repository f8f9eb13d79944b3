#include "TaxForm_Sch9_tab1.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "TaxData_Sch9.h"

void TaxForm_Sch9_tab1::AssociateFormData()
{
    fillPageFigures(this, {{"threshold4", FederalFigures::kBrackets[4].threshold},
                           {"lowRatePart", FederalFigures::kDonationLowRatePart},
                           {"topRate", FederalFigures::kBrackets[4].rate},
                           {"secondRate", FederalFigures::kBrackets[3].rate},
                           {"creditRate", FederalFigures::kCreditRate}});
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_Sch9_tab1::getWorksheetEditDlg(int id, long, QString& title)
{
    if (!formAs<TaxData_Sch9>())
        return nullptr;
    return PageTables::openWorksheet(*this, {
        {1, QT_TR_NOOP("Donation Line 1 Worksheet"), "fld_ws_1", PageTables::SizePair::Keep, 0, 0},
        {32900, QT_TR_NOOP("Donation To Government"), "fld_ws_32900", PageTables::SizePair::Keep, 0, 0},
    }, id, title);
}
