#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2121, page 2: the expenses, the net income and your share of it,
// and the other amounts deductible from a partnership share.
class NATIONFORMS_EXPORT TaxForm_T2121New_tab2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2121New_tab2(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
