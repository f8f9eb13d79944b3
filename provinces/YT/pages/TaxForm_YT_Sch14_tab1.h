#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_YT_Sch14_tab1.h"

// Schedule YT(S14), page 1: the remote supplement question and the mining
// assets of the business carbon price rebate (lines 1 to 7).
class TaxForm_YT_Sch14_tab1 : public DesignerPage<Ui_TaxForm_YT_Sch14_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
