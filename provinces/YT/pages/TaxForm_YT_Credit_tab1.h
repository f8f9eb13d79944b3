#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_YT_Credit_tab1.h"

// Form YT479, Yukon credits: the children's fitness tax credit, the research and
// development tax credit of T1232 and the business carbon price rebates of
// Schedule YT(S14), together on line 47900 of the return.
class TaxForm_YT_Credit_tab1 : public DesignerPage<Ui_TaxForm_YT_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
