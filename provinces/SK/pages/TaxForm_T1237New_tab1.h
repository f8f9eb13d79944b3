#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1237New_tab1.h"

// T1237, Saskatchewan farm and small business capital gains tax credit.
class TaxForm_T1237New_tab1 : public DesignerPage<Ui_TaxForm_T1237New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
