#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_MB_Tax_tab2.h"

// MB428 page 2: Part B, lines 30 to 57. Lines 58400, 58440, 58480 and 58600
// open their worksheets; line 58560 leads to Schedule MB(S11).
class TaxForm_MB_Tax_tab2 : public DesignerPage<Ui_TaxForm_MB_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
