#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NL_Tax_tab2.h"

// NL428 page 2: Part B lines 26 to 62. The disability claim box is the page's
// one entry; lines 58330, 58400, 58440, 58480 and 58600 open their worksheets.
class TaxForm_NL_Tax_tab2 : public DesignerPage<Ui_TaxForm_NL_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
