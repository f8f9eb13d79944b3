#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_MedExpense_tab1.h"

// The medical expense interview's page: one row per person, whose total
// shows the person's worksheet and opens it (ids 100, 101, 1 to 12).
class NATIONFORMS_EXPORT TaxForm_MedExpense_tab1 : public DesignerPage<Ui_TaxForm_MedExpense_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
};
