#include "TaxForm_T2209_2036_tab1.h"
#include "PageTables.h"
#include "TaxData_T2209_2036.h"

void TaxForm_T2209_2036_tab1::AssociateFormData()
{
    PageTables::setWorksheetIds(*this, {{"fld_1", 43100}, {"fld_2a", 43300}, {"fld_4", 43400}, {"fld_5a", 43900}});
    // The worksheet lines are entered on their worksheets.
    PageTables::setCalculated(*this, {
        {"fld_1", "Calculated from the line 43100 worksheet."},
        {"fld_2a", "Calculated from the line 43300 worksheet."},
        {"fld_4", "Calculated from the line 43400 worksheet."},
        {"fld_5a", "Calculated from the line 43900 worksheet."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T2209_2036_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // The net income of line 2 is calculated unless overwritten.
    if (auto* form = formAs<TaxData_T2209_2036>())
        ui.fld_2b->setEnabled(form->fld_overwrite_2b.isChecked());
}

PpgWizardPage* TaxForm_T2209_2036_tab1::getWorksheetEditDlg(int id, long, QString& title)
{
    using PageTables::SizePair;
    return PageTables::openWorksheet(*this, {
        {43100, QT_TR_NOOP("Foreign Non-Business Tax Paid Worksheet"), "fld_ws431", SizePair::Keep, 0, 0},
        {43300, QT_TR_NOOP("Foreign Non-Business Income Worksheet"), "fld_ws433", SizePair::Keep, 0, 0},
        {43400, QT_TR_NOOP("Foreign Business Tax Paid Worksheet"), "fld_ws_434", SizePair::Keep, 0, 0},
        {43900, QT_TR_NOOP("Foreign Business Income Worksheet"), "fld_ws_439", SizePair::Keep, 0, 0},
    }, id, title);
}
