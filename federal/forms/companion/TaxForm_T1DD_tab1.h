#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_T1DD_tab1;

// The direct deposit request: the person's identification (shown only) and
// the branch, institution and account numbers.
class NATIONFORMS_EXPORT TaxForm_T1DD_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1DD_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_T1DD_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_T1DD_tab1() override;

    void AssociateFormData() override;

private:
    Ui_TaxForm_T1DD_tab1* ui;
};
