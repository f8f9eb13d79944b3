#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T776, page 4: Charts A and B, the non-compliant part of the expenses and
// of the capital cost allowance of short-term rentals, one row per property.
class NATIONFORMS_EXPORT TaxForm_T776New_tab4 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T776New_tab4(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
