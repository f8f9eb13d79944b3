#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab4.h"

// T691, page 4: Part 1, lines 56 to 83: the deductions added back and the non-deductible expenses.
class NATIONFORMS_EXPORT TaxForm_T691New_tab4 : public DesignerPage<Ui_TaxForm_T691New_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
