#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_AB_Sch2_tab1.h"

// Alberta Schedule 2: the spouse's amounts (lines 1 to 3), the spouse's
// adjusted taxable income (lines 5 to 10) and the transfer (line 11). On a
// couple's return the spouse's amounts come from the spouse's Form AB428.
class TaxForm_AB_Sch2_tab1 : public DesignerPage<Ui_TaxForm_AB_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
