#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_AB_Tax_tab3.h"

// AB428 page 3: Part C, lines 52 to 66; only the political contributions are typed.
class TaxForm_AB_Tax_tab3 : public DesignerPage<Ui_TaxForm_AB_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
