#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NU_Credit_tab1.h"

// The Nunavut credits form: the cost of living tax credit (lines 1 to 14), the
// political contribution tax credit (lines 15 to 21) and its worked amount
// (lines 22 to 28). The contributions and the supplement box are the user's.
class TaxForm_NU_Credit_tab1 : public DesignerPage<Ui_TaxForm_NU_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
