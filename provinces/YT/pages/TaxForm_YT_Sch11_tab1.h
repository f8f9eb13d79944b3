#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_YT_Sch11_tab1.h"

// Schedule YT(S11), Yukon tuition, education and textbook amounts: the claim,
// the transfer and the amount carried forward.
class TaxForm_YT_Sch11_tab1 : public DesignerPage<Ui_TaxForm_YT_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
