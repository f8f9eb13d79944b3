#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_SK_RC360_tab1.h"

// RC360, Saskatchewan graduate retention program: up to three certificates,
// each a program type, its eligibility maximum and the tuition paid.
class TaxForm_SK_RC360_tab1 : public DesignerPage<Ui_TaxForm_SK_RC360_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
