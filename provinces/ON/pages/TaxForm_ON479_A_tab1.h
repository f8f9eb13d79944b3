#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON479_A_tab1.h"

// Schedule ON479-A: the family adjusted income of the person and the supporting
// person(s), the CARE rate and the credit (lines 1 to 8).
class TaxForm_ON479_A_tab1 : public DesignerPage<Ui_TaxForm_ON479_A_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
