#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NL_Sch11_tab1.h"

// Schedule NL(S11), Newfoundland and Labrador tuition and education amounts.
class TaxForm_NL_Sch11_tab1 : public DesignerPage<Ui_TaxForm_NL_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
