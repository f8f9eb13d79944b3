#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab2.h"

// T691, page 2: Part 1, lines 13 to 33: the non-taxable part of capital gains and the security options deduction.
class NATIONFORMS_EXPORT TaxForm_T691New_tab2 : public DesignerPage<Ui_TaxForm_T691New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
