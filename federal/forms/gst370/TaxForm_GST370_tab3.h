#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// GST370, page 3: Chart 2, the CCA on motor vehicles, musical instruments and
// aircraft, and Chart 3, the rebate of the provincial part of the HST paid
// separately on property and services brought into a participating province.
class NATIONFORMS_EXPORT TaxForm_GST370_tab3 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_GST370_tab3(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    void AssociateFormData() override;
};
