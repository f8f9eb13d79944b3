#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Tax_tab2.h"

// MB428 page 2: Part B, lines 30 to 57. Lines 58400, 58440, 58480 and 58600
// open their worksheets; line 58560 leads to Schedule MB(S11).
class TaxForm_MB_Tax_tab2 : public DesignerPage<Ui_TaxForm_MB_Tax_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    int getWorksheetEditDlg(int id, long param, QString& title, std::list<PpgWizardPage*>& pages) override;
};
