#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NT_Tax_tab2.h"

// NT428 page 2: Part B lines 25 to 51. Lines 58400, 58440, 58480 and 58600
// open their worksheets; the check box is the disability worksheet's claim.
class TaxForm_NT_Tax_tab2 : public DesignerPage<Ui_TaxForm_NT_Tax_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    int getWorksheetEditDlg(int id, long param, QString& title, std::list<PpgWizardPage*>& pages) override;
};
