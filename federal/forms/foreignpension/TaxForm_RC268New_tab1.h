#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC268New_tab1.h"

// RC268: the deduction for contributions to a United States plan as a
// cross-border commuter and the prescribed amount of the plan option chosen.
class NATIONFORMS_EXPORT TaxForm_RC268New_tab1 : public DesignerPage<Ui_TaxForm_RC268New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
