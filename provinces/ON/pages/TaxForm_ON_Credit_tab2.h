#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_Credit_tab2.h"

// ON479 page 2: the political contribution, flow-through share and co-operative
// education credits and the total of line 20.
class TaxForm_ON_Credit_tab2 : public DesignerPage<Ui_TaxForm_ON_Credit_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
