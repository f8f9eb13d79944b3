#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1231_tab1.h"

// T1231: the mining flow-through share credit, its claim on BC428 line 68810
// (line 9), the carryback and the carryforward.
class TaxForm_T1231_tab1 : public DesignerPage<Ui_TaxForm_T1231_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
