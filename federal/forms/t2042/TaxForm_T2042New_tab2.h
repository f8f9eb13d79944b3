#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2042, page 2: expenses and net income (Part 4) and your net income (Part 5),
// laid out from line tables. Amount 5A is typed only while its box is ticked.
class NATIONFORMS_EXPORT TaxForm_T2042New_tab2 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2042New_tab2(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
