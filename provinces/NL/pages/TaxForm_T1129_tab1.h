#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1129_tab1.h"

// Form T1129, the Newfoundland and Labrador research and development tax credit.
class TaxForm_T1129_tab1 : public DesignerPage<Ui_TaxForm_T1129_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
