#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_428A_tab1.h"

// Form MB428-A, the Manitoba family tax benefit, with the chart of the
// dependent children.
class TaxForm_MB_428A_tab1 : public DesignerPage<Ui_TaxForm_MB_428A_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
