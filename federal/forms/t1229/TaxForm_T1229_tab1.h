#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1229_tab1.h"

// T1229, page 1: Part I, the T101 and T5013 slips of renounced expenses, and
// Part II, the three resource pools from the opening balance to the claim.
class NATIONFORMS_EXPORT TaxForm_T1229_tab1 : public DesignerPage<Ui_TaxForm_T1229_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
