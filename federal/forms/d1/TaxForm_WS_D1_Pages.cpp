// What the worksheet D1 pages open: the worksheets of their lines.
#include "PageTables.h"
#include "TaxForm_WS_D1_tab1.h"
#include "TaxForm_WS_D1_tab2.h"

using namespace PageTables;

PpgWizardPage* TaxForm_WS_D1_tab1::getWorksheetEditDlg(int id, long, QString& title)
{
    return openWorksheet(*this, {
        {12100, QT_TR_NOOP("Other Interest Worksheet"), "fld_ws_interest_2", SizePair::Keep, 0, 0},
        {12105, QT_TR_NOOP("Other Interest Worksheet"), "fld_ws_foreign_source", SizePair::Keep, 0, 0},
    }, id, title);
}

PpgWizardPage* TaxForm_WS_D1_tab2::getWorksheetEditDlg(int id, long, QString& title)
{
    return openWorksheet(*this, {
        {22100, QT_TR_NOOP("Field 22100 - Carrying Charges Worksheet"), "fld_ws_charge_1", SizePair::Keep, 0, 0},
    }, id, title);
}
