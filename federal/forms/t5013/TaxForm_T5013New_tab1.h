#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// The partnership summary page: partnerships 1 to 4, one below the other, each
// with its identification, fiscal period, share, income and kind. The net
// income of each comes from its worksheet, which its box opens.
class NATIONFORMS_EXPORT TaxForm_T5013New_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T5013New_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_T5013New_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    using BaseTaxPage::getWorksheetEditDlg;

private:
    void build();
};
