#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1272_tab1.h"

// Form T1272, the Newfoundland and Labrador direct equity tax credit.
class TaxForm_T1272_tab1 : public DesignerPage<Ui_TaxForm_T1272_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
