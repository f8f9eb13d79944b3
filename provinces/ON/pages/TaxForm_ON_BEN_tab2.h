#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_BEN_tab2.h"

// ON-BEN page 2: Part A, what was paid for the principal residence, with the table of
// residences (lines 61080 to 61230).
class TaxForm_ON_BEN_tab2 : public DesignerPage<Ui_TaxForm_ON_BEN_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
