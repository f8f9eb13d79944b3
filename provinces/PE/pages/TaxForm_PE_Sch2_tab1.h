#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_PE_Sch2_tab1.h"

// Schedule PE(S2): the spouse's amounts and adjusted taxable income (lines 1
// to 12). Copies of lines 10 and 11 stand in a second column.
class TaxForm_PE_Sch2_tab1 : public DesignerPage<Ui_TaxForm_PE_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
