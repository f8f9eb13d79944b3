#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T777, page 2: the capital cost allowance of classes 8, 10, 54 and 55
// (Area A) and of up to three class 10.1 vehicles (Area B), laid out from the
// schedule's tables.
class NATIONFORMS_EXPORT TaxForm_T777New_tab2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T777New_tab2(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
