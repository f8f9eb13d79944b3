#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_T1New_tab3;

// Steps 3 and 4 of the T1 return: net income (lines 15000 to 23600) and
// taxable income (lines 24400 to 26000).
class NATIONFORMS_EXPORT TaxForm_T1New_tab3 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1New_tab3(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_T1New_tab3(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_T1New_tab3() override;

    void AssociateFormData() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;

private:
    Ui_TaxForm_T1New_tab3* ui;
};
