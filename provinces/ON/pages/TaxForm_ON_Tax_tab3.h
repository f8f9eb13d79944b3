#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_Tax_tab3.h"

// ON428 page 3: the surtax, the dividend credit, the additional tax for minimum tax
// purposes, the tax reduction and the foreign tax credit (lines 62 to 83).
class TaxForm_ON_Tax_tab3 : public DesignerPage<Ui_TaxForm_ON_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
