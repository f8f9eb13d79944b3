#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_Credit_tab1.h"

// ON479 page 1: the CARE credit of Schedule ON479-A, the seniors care at home and
// public transit credits (lines 1 to 14).
class TaxForm_ON_Credit_tab1 : public DesignerPage<Ui_TaxForm_ON_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
