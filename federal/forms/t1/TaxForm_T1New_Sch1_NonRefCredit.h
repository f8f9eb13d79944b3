#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1New_Sch1_NonRefCredit.h"

// "Federal Tax and Credits": Step 5 of the return, Part A (the tax on taxable income in
// the bracket table) and Part B to the subtotal of line 89.
class NATIONFORMS_EXPORT TaxForm_T1New_Sch1_NonRefCredit
    : public DesignerPage<Ui_TaxForm_T1New_Sch1_NonRefCredit>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;

    void AssociateFormData() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
};
