#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2222New_tab2.h"

// T2222, page 2: Step 3, the travel deduction, with Chart A (the standard travel
// amount shared among claimants) and Chart B (twenty trips), and Step 4, the
// total that goes to line 25500.
class NATIONFORMS_EXPORT TaxForm_T2222New_tab2 : public DesignerPage<Ui_TaxForm_T2222New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
