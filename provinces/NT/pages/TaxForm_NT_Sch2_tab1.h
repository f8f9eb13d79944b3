#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NT_Sch2_tab1.h"

// Schedule NT(S2): the spouse's amounts (lines 1 to 4), the spouse's adjusted
// taxable income (lines 6 to 11) and the transfer (line 12). On a couple's
// return the spouse's amounts come from the spouse's Form NT428.
class TaxForm_NT_Sch2_tab1 : public DesignerPage<Ui_TaxForm_NT_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
