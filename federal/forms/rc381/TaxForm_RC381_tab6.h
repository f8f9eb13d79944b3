#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab6.h"

// RC381, page 6: Part 3b lines 87 to 98 and Part 4 lines 1 to 28.
class NATIONFORMS_EXPORT TaxForm_RC381_tab6 : public DesignerPage<Ui_TaxForm_RC381_tab6>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
