#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_Sch2_tab1.h"

// Schedule ON(S2): the spouse's unused age, pension and disability amounts less the
// spouse's adjusted taxable income (lines 1 to 11).
class TaxForm_ON_Sch2_tab1 : public DesignerPage<Ui_TaxForm_ON_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
