#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_Credit_tab3.h"

// BC479 page 3: the renter's credit from up to three rented homes (lines 33 to
// 41) and line 42, British Columbia credits, for T1 line 47900.
class TaxForm_BC_Credit_tab3 : public DesignerPage<Ui_TaxForm_BC_Credit_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
