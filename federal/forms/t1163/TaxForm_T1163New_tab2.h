#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T1163, page 2: the farm, its commodity sales and other farming income (Totals A and B, line 9959).
class NATIONFORMS_EXPORT TaxForm_T1163New_tab2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1163New_tab2(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
