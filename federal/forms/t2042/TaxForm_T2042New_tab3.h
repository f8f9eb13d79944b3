#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2042, page 3: the deductions from your share of the partnership income
// (Part 6), business use of home (Part 7), the other partners and equity.
class NATIONFORMS_EXPORT TaxForm_T2042New_tab3 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2042New_tab3(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
