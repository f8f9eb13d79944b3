#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NB_Sch12_tab1.h"

// Schedule NB(S12), the seniors' home renovation tax credit: up to 17 expenses,
// the credit at 10% of at most $10,000, and the residence they are for.
class TaxForm_NB_Sch12_tab1 : public DesignerPage<Ui_TaxForm_NB_Sch12_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
