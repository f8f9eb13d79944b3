#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_Credit_tab1.h"

// BC479 page 1: the sales tax credit (lines 1 to 13) and the home renovation
// credit (line 14) of Schedule BC(S12), to line 15.
class TaxForm_BC_Credit_tab1 : public DesignerPage<Ui_TaxForm_BC_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
