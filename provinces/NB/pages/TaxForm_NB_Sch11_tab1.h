#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NB_Sch11_tab1.h"

// Schedule NB(S11), New Brunswick tuition and education amounts: the claim, the
// transfer and the amount carried forward.
class TaxForm_NB_Sch11_tab1 : public DesignerPage<Ui_TaxForm_NB_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
