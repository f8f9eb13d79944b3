#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_Sch11_tab1.h"

// Schedule ON(S11): the unused tuition and education amounts claimed and carried
// forward (lines 1 to 8).
class TaxForm_ON_Sch11_tab1 : public DesignerPage<Ui_TaxForm_ON_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
