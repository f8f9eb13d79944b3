#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1223_tab1.h"

// T1223, page 1: the employee (Part A, from the T1) and the employer's answers
// on the conditions of employment (Part B).
class NATIONFORMS_EXPORT TaxForm_T1223_tab1 : public DesignerPage<Ui_TaxForm_T1223_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    // Part A comes from the T1 and is read-only.
    void AssociateFormData() override;
};
