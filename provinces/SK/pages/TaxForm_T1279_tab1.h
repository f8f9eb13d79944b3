#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1279_tab1.h"

// T1279, Saskatchewan mineral exploration tax credit.
class TaxForm_T1279_tab1 : public DesignerPage<Ui_TaxForm_T1279_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
