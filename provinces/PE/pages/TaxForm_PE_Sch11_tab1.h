#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_PE_Sch11_tab1.h"

// Schedule PE(S11): the unused amounts, this year's amounts from the federal
// Schedule 11, the claim, the transfer and the carry-forward (lines 1 to 21).
class TaxForm_PE_Sch11_tab1 : public DesignerPage<Ui_TaxForm_PE_Sch11_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
