#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// GST370, page 2: Chart 1, the eligible expenses other than CCA, twenty rows
// of total and non-eligible expenses by rate; column (3) and its totals are
// calculated.
class NATIONFORMS_EXPORT TaxForm_GST370_tab2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_GST370_tab2(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    void AssociateFormData() override;
};
