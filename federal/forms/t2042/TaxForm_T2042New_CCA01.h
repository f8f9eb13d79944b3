#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2042, page 4: the capital cost allowance schedule's Area A (one row per
// class, columns 1 to 19, with the immediate expensing total, the personal
// and home-use part and the claim) and Area B (equipment additions).
class NATIONFORMS_EXPORT TaxForm_T2042New_CCA01 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2042New_CCA01(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
