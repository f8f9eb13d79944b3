#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab3.h"

// T691, page 3: Part 1, lines 34 to 55: further security options deductions, losses of other years, dues and child care.
class NATIONFORMS_EXPORT TaxForm_T691New_tab3 : public DesignerPage<Ui_TaxForm_T691New_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
