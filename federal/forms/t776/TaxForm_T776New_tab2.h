#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T776New_tab2.h"

// T776, page 2: Part 4, the expenses with their personal and short-term
// rental portions, and the lines from net income before adjustments to the
// net rental income of line 9946.
class NATIONFORMS_EXPORT TaxForm_T776New_tab2 : public DesignerPage<Ui_TaxForm_T776New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
