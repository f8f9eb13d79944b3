#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2209_2036_tab1.h"

// T2209, the federal foreign tax credit of one country: lines 1 to 12. Lines
// 1, 2 (income), 4 and 5 (income) are entered on their worksheets.
class NATIONFORMS_EXPORT TaxForm_T2209_2036_tab1 : public DesignerPage<Ui_TaxForm_T2209_2036_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
};
