#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab1.h"

// T691, page 1: Part 1, lines 1 to 12: taxable income, film property, rental and leasing property, tax shelters.
class NATIONFORMS_EXPORT TaxForm_T691New_tab1 : public DesignerPage<Ui_TaxForm_T691New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
