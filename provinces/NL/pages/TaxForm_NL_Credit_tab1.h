#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NL_Credit_tab1.h"

// The Newfoundland and Labrador credits: the physical activity tax credit on the family's receipts,
// and the research and development tax credit of form T1129.
class TaxForm_NL_Credit_tab1 : public DesignerPage<Ui_TaxForm_NL_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
