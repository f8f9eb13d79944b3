#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1285New_tab1.h"

// Form T1285, the Nova Scotia equity tax credit.
class TaxForm_T1285New_tab1 : public DesignerPage<Ui_TaxForm_T1285New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
