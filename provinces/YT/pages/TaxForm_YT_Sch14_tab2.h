#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_YT_Sch14_tab2.h"

// Schedule YT(S14), page 2: the other eligible assets of the business carbon
// price rebate (lines 8 to 12).
class TaxForm_YT_Sch14_tab2 : public DesignerPage<Ui_TaxForm_YT_Sch14_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
