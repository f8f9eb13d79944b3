#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_Tax_tab3.h"

// BC428 page 3: Part C, British Columbia tax, lines 61 to 91. Line 90 comes
// from Form T1231.
class TaxForm_BC_Tax_tab3 : public DesignerPage<Ui_TaxForm_BC_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
