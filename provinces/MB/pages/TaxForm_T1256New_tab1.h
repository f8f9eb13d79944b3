#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1256New_tab1.h"

// Form T1256, the Manitoba community enterprise development tax credit.
class TaxForm_T1256New_tab1 : public DesignerPage<Ui_TaxForm_T1256New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
