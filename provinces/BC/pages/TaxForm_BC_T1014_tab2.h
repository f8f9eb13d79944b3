#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_T1014_tab2.h"

// T1014 page 2: the enhanced credit (Part 3) and the training credit (Part 4),
// line 16 to BC479 line 60550.
class TaxForm_BC_T1014_tab2 : public DesignerPage<Ui_TaxForm_BC_T1014_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
