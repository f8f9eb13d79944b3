#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_CPT20_New_tab1.h"

// CPT20, page 1: the identification copied from the T1, Part A (the slip-fed columns come from the T4 slips) and Part B.
class NATIONFORMS_EXPORT TaxForm_CPT20_New_tab1 : public DesignerPage<Ui_TaxForm_CPT20_New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
