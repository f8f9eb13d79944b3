#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// TL2, page 1: the employee (Part 1: names and S.I.N. from the return, the
// year, the period and the method) and the Part 2A trip log.
class NATIONFORMS_EXPORT TaxForm_TL2_New_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_TL2_New_tab1(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
