#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NL_Tax_tab4.h"

// NL428 page 4: adjusted family income, the low-income tax reduction and the
// Newfoundland and Labrador tax (lines 88 to 108). The claim box is the page's
// one entry, for a person with a spouse: a person alone always claims.
class TaxForm_NL_Tax_tab4 : public DesignerPage<Ui_TaxForm_NL_Tax_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
