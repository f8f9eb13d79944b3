#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_PE_Tax_tab3.h"

// PE428 page 3: Part C lines 55 to 67 and the adjusted family income of the
// low-income tax reduction (lines 68 to 73).
class TaxForm_PE_Tax_tab3 : public DesignerPage<Ui_TaxForm_PE_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
