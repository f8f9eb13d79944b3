#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_MB_Credit_tab2.h"

// MB479 page 2: the education property tax credit, with the table of the
// addresses (lines 20 to 33).
class TaxForm_MB_Credit_tab2 : public DesignerPage<Ui_TaxForm_MB_Credit_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
