#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T778New_tab2.h"

// T778, page 2: the limit of the person with the higher net income (Part C)
// and the amount for an educational program (Part D), ending in the deduction
// for line 21400.
class NATIONFORMS_EXPORT TaxForm_T778New_tab2 : public DesignerPage<Ui_TaxForm_T778New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    // Part D's line 4 shows Part B's line 4 itself; the lines the form works
    // out are read-only.
    void AssociateFormData() override;
};
