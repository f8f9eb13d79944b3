#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1256_1_tab1.h"

// Form T1256-1, the Manitoba small business venture capital tax credit.
class TaxForm_T1256_1_tab1 : public DesignerPage<Ui_TaxForm_T1256_1_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
