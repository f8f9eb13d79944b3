#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1356_tab1.h"

// T1356: the clean buildings credit of a qualifying retrofit (Parts 1 and 2,
// line 6 to BC479 line 60545) and of a partnership (Parts 3 and 4, line 14 to
// line 60546).
class TaxForm_T1356_tab1 : public DesignerPage<Ui_TaxForm_T1356_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
