#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NB_Tax_tab4.h"

// NB428 page 4: the low-income tax reduction, the political, labour-sponsored
// and small business investor credits, and the New Brunswick tax (lines 76 to
// 97). The claim box is a couple's choice; a person without a spouse always claims.
class TaxForm_NB_Tax_tab4 : public DesignerPage<Ui_TaxForm_NB_Tax_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
