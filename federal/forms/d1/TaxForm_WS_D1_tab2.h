#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_WS_D1_tab2.h"

// Worksheet D1, page 2: line 22100 (carrying charges, whose first amount opens
// its worksheet, and the minimum-tax amounts that go with it) and the line
// 23500 chart of the social benefits repayment, which the calculation fills.
class NATIONFORMS_EXPORT TaxForm_WS_D1_tab2 : public DesignerPage<Ui_TaxForm_WS_D1_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    using BaseTaxPage::getWorksheetEditDlg;
};
