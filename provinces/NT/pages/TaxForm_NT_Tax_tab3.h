#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NT_Tax_tab3.h"

// NT428 page 3: Part C, lines 52 to 66; only the political contributions are typed.
class TaxForm_NT_Tax_tab3 : public DesignerPage<Ui_TaxForm_NT_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
