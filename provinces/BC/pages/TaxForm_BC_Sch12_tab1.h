#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_Sch12_tab1.h"

// Schedule BC(S12): up to 24 home renovation expenses, the assistance and the
// part others claim (lines 1 to 5, line 5 to BC479 line 60480), and the
// residence they are for.
class TaxForm_BC_Sch12_tab1 : public DesignerPage<Ui_TaxForm_BC_Sch12_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
