#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1032_New_tab2.h"

// T1032, page 2: the pension income amount of each side (Step 4) and the
// income tax deducted that moves with the split amount (Step 5).
class NATIONFORMS_EXPORT TaxForm_T1032_New_tab2 : public DesignerPage<Ui_TaxForm_T1032_New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
