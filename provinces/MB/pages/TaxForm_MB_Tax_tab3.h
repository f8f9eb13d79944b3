#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Tax_tab3.h"

// MB428 page 3: Part C, the Manitoba tax (lines 58 to 82). The investment
// credits of lines 75, 77, 79 and 81 lead to the forms they come from.
class TaxForm_MB_Tax_tab3 : public DesignerPage<Ui_TaxForm_MB_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
