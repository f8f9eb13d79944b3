#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_PE_Tax_tab4.h"

// PE428 page 4: the low-income tax reduction, the foreign tax, political
// contribution and equity tax credits, Prince Edward Island tax, the volunteer
// firefighter credit and the unused reduction the spouse can claim (lines 74 to 101).
class TaxForm_PE_Tax_tab4 : public DesignerPage<Ui_TaxForm_PE_Tax_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
