#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2017New_tab1.h"

// T2017, page 1: Part 1, section A: the reserves for qualified farm or fishing property (lines 1
// to 8).
class NATIONFORMS_EXPORT TaxForm_T2017New_tab1 : public DesignerPage<Ui_TaxForm_T2017New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
