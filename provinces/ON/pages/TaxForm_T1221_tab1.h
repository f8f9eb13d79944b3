#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1221_tab1.h"

// Form T1221: the flow-through share resource expenses, one row per investment, and
// their total (ON479 line 63220).
class TaxForm_T1221_tab1 : public DesignerPage<Ui_TaxForm_T1221_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
