#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// TL2, page 2: the Part 2B trip log, the eligible travel periods of
// long-haul truck drivers.
class NATIONFORMS_EXPORT TaxForm_TL2_New_tab2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_TL2_New_tab2(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
