#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_SK_Sch11_tab1.h"

// Schedule SK(S11), unused tuition and education amounts claimed by the student.
class TaxForm_SK_Sch11_tab1 : public DesignerPage<Ui_TaxForm_SK_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
