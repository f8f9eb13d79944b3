#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NB_Tax_tab2.h"

// NB428 page 2: Part B lines 27 to 53 and Part C to line 58. Lines 58400,
// 58440, 58480 and 58600 open their worksheets; the check box is the
// disability worksheet's claim.
class TaxForm_NB_Tax_tab2 : public DesignerPage<Ui_TaxForm_NB_Tax_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    int getWorksheetEditDlg(int id, long param, QString& title, std::list<PpgWizardPage*>& pages) override;
};
