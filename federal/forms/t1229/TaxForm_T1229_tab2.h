#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1229_tab2.h"

// T1229, page 2: the accelerated investment incentive and the year-end balances,
// Part III (line 22400, with its review box), Part IV (the expenditures for
// the investment tax credit) and Part V (the depletion of line 23200).
class NATIONFORMS_EXPORT TaxForm_T1229_tab2 : public DesignerPage<Ui_TaxForm_T1229_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
