#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T1163, the first capital cost allowance page: business use of home, the classes and properties acquired before 1972.
class NATIONFORMS_EXPORT TaxForm_T1163New_CCA01 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1163New_CCA01(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
