#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1256_2_tab1.h"

// Form T1256-2, the Manitoba employee share purchase tax credit.
class TaxForm_T1256_2_tab1 : public DesignerPage<Ui_TaxForm_T1256_2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
