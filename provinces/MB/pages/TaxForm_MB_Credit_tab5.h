#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Credit_tab5.h"

// MB479 page 5: the school tax credit for homeowners (lines 59 to 72), the
// credits before the social assistance factor, and the factor of line 76.
class TaxForm_MB_Credit_tab5 : public DesignerPage<Ui_TaxForm_MB_Credit_tab5>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
