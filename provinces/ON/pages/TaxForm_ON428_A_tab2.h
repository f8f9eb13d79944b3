#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON428_A_tab2.h"

// Schedule ON428-A page 2: Part B, the credit with a spouse or common-law partner
// (lines 21 to 41).
class TaxForm_ON428_A_tab2 : public DesignerPage<Ui_TaxForm_ON428_A_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
