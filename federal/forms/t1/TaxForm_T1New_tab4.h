#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_T1New_tab4;

// Step 6 of the T1 return: refund or balance owing (lines 42000 to 48500),
// the Ontario opportunities fund, the tax preparer and the filing status.
class NATIONFORMS_EXPORT TaxForm_T1New_tab4 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1New_tab4(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_T1New_tab4() override;

    // Also applies the Yukon and Ontario lines and the filing-status lock.
    void GetDataFromDoc() override;
    void AssociateFormData() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;

public slots:
    // Asks the return view to copy the preparer's details of the preferences
    // into the return (both persons).
    void OnCopyTaxPreparerAddr();

private:
    Ui_TaxForm_T1New_tab4* ui;
};
