#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Sch11_tab1.h"

// Schedule MB(S11): the Manitoba tuition and education amounts claimed,
// transferred and carried forward.
class TaxForm_MB_Sch11_tab1 : public DesignerPage<Ui_TaxForm_MB_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
