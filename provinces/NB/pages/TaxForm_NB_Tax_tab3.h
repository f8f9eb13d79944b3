#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NB_Tax_tab3.h"

// NB428 page 3: Part C lines 59 to 69 and the adjusted family income (lines
// 70 to 75). Line 68, the spouse's unused reduction, is typed only where the
// calculation does not fill it.
class TaxForm_NB_Tax_tab3 : public DesignerPage<Ui_TaxForm_NB_Tax_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
