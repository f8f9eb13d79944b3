#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_YT_NewC1_tab1.h"

// Yukon First Nations tax: the self-governing First Nations, the federal
// abatement, the Yukon First Nations income tax credit and their sum. Nothing
// is typed here: the First Nation is chosen on the return's identification.
class TaxForm_YT_NewC1_tab1 : public DesignerPage<Ui_TaxForm_YT_NewC1_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
