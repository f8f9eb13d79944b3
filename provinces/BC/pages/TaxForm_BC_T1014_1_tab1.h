#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_T1014_1_tab1.h"

// T1014-1: an employer's training credit for one apprentice (the summary,
// lines 1 to 4, to BC479 line 60560, and the worksheet, lines 5 to 23).
class TaxForm_BC_T1014_1_tab1 : public DesignerPage<Ui_TaxForm_BC_T1014_1_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
