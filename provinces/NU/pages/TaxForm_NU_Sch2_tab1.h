#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NU_Sch2_tab1.h"

// Nunavut Schedule 2: the spouse's amounts (lines 1 to 5), the spouse's
// adjusted taxable income (lines 6 to 12) and the transfer (line 13). On a
// couple's return the spouse's amounts come from the spouse's Form NU428.
class TaxForm_NU_Sch2_tab1 : public DesignerPage<Ui_TaxForm_NU_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
