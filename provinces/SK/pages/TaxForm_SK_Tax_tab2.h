#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_SK_Tax_tab2.h"

// SK428 page 2: Part B lines 21 to 56. Lines 58400, 58440 and 58480 open their
// worksheets.
class TaxForm_SK_Tax_tab2 : public DesignerPage<Ui_TaxForm_SK_Tax_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    int getWorksheetEditDlg(int id, long param, QString& title, std::list<PpgWizardPage*>& pages) override;
};
