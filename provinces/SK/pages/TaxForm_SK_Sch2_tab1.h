#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_SK_Sch2_tab1.h"

// Schedule SK(S2), amounts transferred from the spouse or common-law partner.
class TaxForm_SK_Sch2_tab1 : public DesignerPage<Ui_TaxForm_SK_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
