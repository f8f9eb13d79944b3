#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_Tax_tab4.h"

// ON428 page 4: the low-income and food donation credits, the health premium and
// Ontario tax (lines 84 to 90), with the health premium chart.
class TaxForm_ON_Tax_tab4 : public DesignerPage<Ui_TaxForm_ON_Tax_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
