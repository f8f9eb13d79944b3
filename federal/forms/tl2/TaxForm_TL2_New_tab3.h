#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// TL2, page 3: claim lines 1 to 12, the employee's certification and the
// employer's Part 3.
class NATIONFORMS_EXPORT TaxForm_TL2_New_tab3 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_TL2_New_tab3(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
