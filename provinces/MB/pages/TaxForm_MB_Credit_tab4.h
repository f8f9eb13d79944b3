#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Credit_tab4.h"

// MB479 page 4: the seniors school tax rebate (lines 46 to 58).
class TaxForm_MB_Credit_tab4 : public DesignerPage<Ui_TaxForm_MB_Credit_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
