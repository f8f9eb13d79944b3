#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2121, capital cost allowance page 2: Areas C to E, Area F and the
// agreement among associated persons on immediate expensing.
class NATIONFORMS_EXPORT TaxForm_T2121New_CCAPage2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2121New_CCAPage2(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
