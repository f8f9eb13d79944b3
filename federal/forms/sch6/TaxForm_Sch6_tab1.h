#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch6_tab1.h"

// Schedule 6, page 1: the eligibility questions of Step 1, working income (Part A)
// and adjusted family net income (Part B).
class NATIONFORMS_EXPORT TaxForm_Sch6_tab1 : public DesignerPage<Ui_TaxForm_Sch6_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
