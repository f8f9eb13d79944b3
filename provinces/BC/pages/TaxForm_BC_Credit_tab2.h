#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_Credit_tab2.h"

// BC479 page 2: the venture capital, mining exploration, clean buildings and
// training credits, lines 16 to 32. The clean buildings and training credits
// come from their forms.
class TaxForm_BC_Credit_tab2 : public DesignerPage<Ui_TaxForm_BC_Credit_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
