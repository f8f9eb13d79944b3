#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2121, page 3: business use of home, the other partners and the equity.
class NATIONFORMS_EXPORT TaxForm_T2121New_tab3 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2121New_tab3(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
