#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NS_Tax_tab3.h"

// NS428 page 3: the adjusted family income, the low-income tax reduction and
// the political contribution and food bank credits (lines 61 to 84).
class TaxForm_NS_Tax_tab3 : public DesignerPage<Ui_TaxForm_NS_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
