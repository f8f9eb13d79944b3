#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_SK_Tax_tab3.h"

// SK428 page 3: Part C, Saskatchewan tax, and the chart of dependent children,
// which the calculation fills from the dependants (the SIN is typed).
class TaxForm_SK_Tax_tab3 : public DesignerPage<Ui_TaxForm_SK_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
