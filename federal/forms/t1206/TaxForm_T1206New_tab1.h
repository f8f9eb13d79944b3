#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1206New_tab1.h"

// T1206, page 1. Part 1: split income (lines 1 to 4) and TOSI-adjusted net income (lines 5 and 6).
class NATIONFORMS_EXPORT TaxForm_T1206New_tab1 : public DesignerPage<Ui_TaxForm_T1206New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
