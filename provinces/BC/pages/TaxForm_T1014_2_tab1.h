#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1014_2_tab1.h"

// T1014-2: the shipbuilding and ship repair industry credit for one apprentice
// (the summary, lines 1 to 4, to BC479 line 60570, and the worksheet, lines 5
// to 21).
class TaxForm_T1014_2_tab1 : public DesignerPage<Ui_TaxForm_T1014_2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
