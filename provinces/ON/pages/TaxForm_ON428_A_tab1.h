#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON428_A_tab1.h"

// Schedule ON428-A page 1: the prison question, the maximum credit, the adjusted
// net income and Part A, the credit of a single person (lines 1 to 20).
class TaxForm_ON428_A_tab1 : public DesignerPage<Ui_TaxForm_ON428_A_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
