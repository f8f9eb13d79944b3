#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// GST370, page 1: Part A (identification), Part B (the rebate, calculated
// from the charts, line 15 to T1 line 45700), Part C (the employer's
// declaration) and Part D (certification).
class NATIONFORMS_EXPORT TaxForm_GST370_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_GST370_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    void AssociateFormData() override;
};
