#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch6_AB_tab2.h"

// Schedule 6, page 2, with Alberta's amounts and rates.
class NATIONFORMS_EXPORT TaxForm_Sch6_AB_tab2 : public DesignerPage<Ui_TaxForm_Sch6_AB_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
