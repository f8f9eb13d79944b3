#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Credit_tab6.h"

// MB479 page 6: the other Manitoba credits and the total of the form (lines
// 78 to 100). Lines 61380, 61430, 61484 and 61490 lead to the forms they come from.
class TaxForm_MB_Credit_tab6 : public DesignerPage<Ui_TaxForm_MB_Credit_tab6>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
