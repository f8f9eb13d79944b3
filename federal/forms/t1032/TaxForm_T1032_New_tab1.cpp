#include "TaxForm_T1032_New_tab1.h"
#include "PageTables.h"
#include "TaxData_T1032_New.h"

void TaxForm_T1032_New_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* form = formAs<TaxData_T1032_New>();
    if (!form)
        return;
    ui.fld_68030->setEnabled(form->fld_bOverwriteMonth.isChecked());
    // The pensioner's box 128 comes from the slips; the transferee enters it.
    ui.fld_68025->setEnabled(!form->isPensioner());
}

PpgWizardPage* TaxForm_T1032_New_tab1::getWorksheetEditDlg(int id, long, QString& title)
{
    return PageTables::openWorksheet(*this, {
        {68020, QT_TR_NOOP("Field 68020 Worksheet"), "fld_ws_68020", PageTables::SizePair::Keep, 0, 0},
    }, id, title);
}
