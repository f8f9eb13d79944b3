#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Credit_tab3.h"

// MB479 page 3: the residential renters tax credit, with the table of the
// rented addresses (lines 34 to 45).
class TaxForm_MB_Credit_tab3 : public DesignerPage<Ui_TaxForm_MB_Credit_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
