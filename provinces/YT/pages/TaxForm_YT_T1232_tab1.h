#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_YT_T1232_tab1.h"

// Form T1232, the Yukon research and development tax credit.
class TaxForm_YT_T1232_tab1 : public DesignerPage<Ui_TaxForm_YT_T1232_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
