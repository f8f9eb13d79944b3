#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1New_Sch1_FedTax.h"

// "Credits and Net Tax": Schedule 1 from line 90 (the subtotal of the previous page) to
// line 35000, then Part C to the net federal tax of line 42000.
class NATIONFORMS_EXPORT TaxForm_T1New_Sch1_FedTax : public DesignerPage<Ui_TaxForm_T1New_Sch1_FedTax>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;

    // Also allows the logging tax credit only in British Columbia and Quebec.
    void AssociateFormData() override;
    using BaseTaxPage::getWorksheetEditDlg;
    // The medical lines send the preparer to the medical expense wizard.
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
};
