#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Sch2_tab1.h"

// Schedule MB(S2): the Manitoba amounts transferred from the spouse or
// common-law partner.
class TaxForm_MB_Sch2_tab1 : public DesignerPage<Ui_TaxForm_MB_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
