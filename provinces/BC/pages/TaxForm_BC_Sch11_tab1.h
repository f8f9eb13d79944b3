#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_Sch11_tab1.h"

// Schedule BC(S11): the tuition amounts claimed (lines 1 to 10), transferred
// (line 17) and carried forward (line 18).
class TaxForm_BC_Sch11_tab1 : public DesignerPage<Ui_TaxForm_BC_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
