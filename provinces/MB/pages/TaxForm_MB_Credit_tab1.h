#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Credit_tab1.h"

// MB479 page 1: family income (lines 1 to 6, for you and your spouse) and
// the personal tax credit (lines 7 to 19).
class TaxForm_MB_Credit_tab1 : public DesignerPage<Ui_TaxForm_MB_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
