#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2042, page 5: Areas C to F of the capital cost allowance schedule, the
// agreement with associated eligible persons or partnerships, Area H (quota)
// and the property acquired before 1972 (Part XVII).
class NATIONFORMS_EXPORT TaxForm_T2042New_CCA02 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2042New_CCA02(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    bool inUse() const override;
};
