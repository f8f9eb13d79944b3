#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1032_New_tab1.h"

// T1032, page 1: the side and identification of both spouses (Step 1), the
// maximum split-pension amount (Step 2) and the elected amount (Step 3).
class NATIONFORMS_EXPORT TaxForm_T1032_New_tab1 : public DesignerPage<Ui_TaxForm_T1032_New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
};
