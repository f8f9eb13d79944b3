#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1241New_tab1.h"

// Form T1241, the Manitoba mineral exploration tax credit.
class TaxForm_T1241New_tab1 : public DesignerPage<Ui_TaxForm_T1241New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
