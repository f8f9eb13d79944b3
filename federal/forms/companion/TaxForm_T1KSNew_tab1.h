#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_T1KSNew_tab1;

// The return summary page ("Tax Result"): the main results of the last
// calculation, the benefit switches, the instalments, the client letter and
// the password that protects the return file.
class NATIONFORMS_EXPORT TaxForm_T1KSNew_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1KSNew_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_T1KSNew_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_T1KSNew_tab1() override;

    void GetDataFromDoc() override;
    void AssociateFormData() override;

private slots:
    // The password is no field: it goes to the summary, which hands it to the return.
    void onPasswordEdited();

private:
    Ui_TaxForm_T1KSNew_tab1* ui;
};
