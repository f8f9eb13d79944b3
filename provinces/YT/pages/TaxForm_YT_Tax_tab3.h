#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_YT_Tax_tab3.h"

// YT428 page 3: Part C lines 60 to 79, to the Yukon tax. The business
// investment tax credit, its carry-back requests and the political
// contributions are typed.
class TaxForm_YT_Tax_tab3 : public DesignerPage<Ui_TaxForm_YT_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
