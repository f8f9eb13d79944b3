#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NL_Tax_tab3.h"

// NL428 page 3: Part C lines 63 to 87. Typed: the political contributions, the
// venture capital credits and the spouse's unused low-income reduction.
class TaxForm_NL_Tax_tab3 : public DesignerPage<Ui_TaxForm_NL_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
