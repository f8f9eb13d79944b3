#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NS_Sch11_tab1.h"

// Schedule NS(S11), Nova Scotia tuition and education amounts.
class TaxForm_NS_Sch11_tab1 : public DesignerPage<Ui_TaxForm_NS_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
