#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch6_tab3.h"

// Schedule 6, page 3: advance payments to reconcile (Step 4).
class NATIONFORMS_EXPORT TaxForm_Sch6_tab3 : public DesignerPage<Ui_TaxForm_Sch6_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
