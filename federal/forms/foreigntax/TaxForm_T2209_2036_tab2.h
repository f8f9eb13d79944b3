#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2209_2036_tab2.h"

// T2036, the provincial or territorial foreign tax credit on the country's
// non-business income: lines 1 to 5, all worked out by the calculation.
class NATIONFORMS_EXPORT TaxForm_T2209_2036_tab2 : public DesignerPage<Ui_TaxForm_T2209_2036_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
