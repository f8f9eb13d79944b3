#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2121, capital cost allowance page 1: Area A (one row per class) with its
// totals, and Area B, the equipment additions.
class NATIONFORMS_EXPORT TaxForm_T2121New_CCAPage1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2121New_CCAPage1(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
