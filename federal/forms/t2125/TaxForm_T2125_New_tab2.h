#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2125_New_tab2.h"

// T2125, page 2: Part 3D (cost of goods sold and gross profit), Part 4
// (expenses and net income before adjustments) and Part 5 (your net income).
class NATIONFORMS_EXPORT TaxForm_T2125_New_tab2 : public DesignerPage<Ui_TaxForm_T2125_New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
