#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1297_tab1.h"

// Form T1297, the Newfoundland and Labrador resort property investment tax credit.
class TaxForm_T1297_tab1 : public DesignerPage<Ui_TaxForm_T1297_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
