#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NU_Tax_tab3.h"

// NU428 page 3: Part C, lines 53 to 66 (only the volunteer firefighters' box is
// the user's), and the chart of the dependent children for age 6 or younger.
class TaxForm_NU_Tax_tab3 : public DesignerPage<Ui_TaxForm_NU_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
