#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NS_Tax_tab4.h"

// NS428 page 4: the labour-sponsored, equity, innovation equity and venture
// equity credits, the age tax credit and the Nova Scotia tax (lines 85 to 95),
// and the chart of the children under 6, which the button fills from the
// return's dependants. Lines 90 and 92 lead to forms T225 and T224.
class TaxForm_NS_Tax_tab4 : public DesignerPage<Ui_TaxForm_NS_Tax_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;

private:
    void syncChartFromDependants();
};
