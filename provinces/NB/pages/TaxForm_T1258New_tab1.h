#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1258New_tab1.h"

// Form T1258, the New Brunswick small business investor tax credit: this year's
// claim, and the unused credit carried back three years or forward.
class TaxForm_T1258New_tab1 : public DesignerPage<Ui_TaxForm_T1258New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
