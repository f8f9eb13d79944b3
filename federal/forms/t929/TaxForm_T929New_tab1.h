#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T929New_tab1.h"

// T929, the only page: the supports paid and reimbursed (Step 1) and the
// deduction for line 21500 (Step 2).
class NATIONFORMS_EXPORT TaxForm_T929New_tab1 : public DesignerPage<Ui_TaxForm_T929New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    // The lines the form and the return work out are read-only.
    void AssociateFormData() override;
};
