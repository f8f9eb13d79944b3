#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1294_tab1.h"

// Form T1294, the Manitoba green energy equipment tax credit.
class TaxForm_T1294_tab1 : public DesignerPage<Ui_TaxForm_T1294_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
