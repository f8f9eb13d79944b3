#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NU_Tax_tab2.h"

// NU428 page 2: Part B lines 26 to 52. The box of line 30 is the claim of the
// disability worksheet; lines 58400, 58440, 58480 and 58600 open their worksheets.
class TaxForm_NU_Tax_tab2 : public DesignerPage<Ui_TaxForm_NU_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
