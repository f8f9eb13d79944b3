#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_BC_T1014_tab1.h"

// T1014 page 1: the levels completed in the year (Parts 1 and 2) and the
// credits they give.
class TaxForm_BC_T1014_tab1 : public DesignerPage<Ui_TaxForm_BC_T1014_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
