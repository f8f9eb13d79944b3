#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2042, page 1: identification, the farm, internet business activities, gross
// income (Part 3) and the supporting amounts, laid out from line tables.
class NATIONFORMS_EXPORT TaxForm_T2042New_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2042New_tab1(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
