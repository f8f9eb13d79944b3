#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_WS_D1_tab1.h"

// Worksheet D1, page 1: the charts of lines 12000 and 12010 (taxable
// dividends) and of line 12100 (interest), whose lines 6 and 7 open their
// worksheets.
class NATIONFORMS_EXPORT TaxForm_WS_D1_tab1 : public DesignerPage<Ui_TaxForm_WS_D1_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    using BaseTaxPage::getWorksheetEditDlg;
};
