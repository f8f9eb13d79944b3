#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_Sch2_tab1.h"

// Schedule BC(S2): the spouse's unused age, pension, disability and tuition
// amounts (lines 1 to 5) less the spouse's adjusted taxable income (lines 6 to
// 11); line 12 goes to BC428 line 58640.
class TaxForm_BC_Sch2_tab1 : public DesignerPage<Ui_TaxForm_BC_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
