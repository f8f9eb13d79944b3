#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_T1New_tab2;

// Step 2 of the T1 return: total income, lines 10100 to 15000.
class NATIONFORMS_EXPORT TaxForm_T1New_tab2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1New_tab2(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_T1New_tab2(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_T1New_tab2() override;

    // Also withdraws a section 31 claim while the farming forms report no loss.
    void GetDataFromDoc() override;
    void AssociateFormData() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;

private:
    Ui_TaxForm_T1New_tab2* ui;
};
