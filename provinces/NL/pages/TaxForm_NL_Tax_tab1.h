#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NL_Tax_tab1.h"

// NL428 page 1: Part A and Part B lines 16 to 25. Lines 58080 and 58200 open
// their worksheets; so does 58330, shown on page 2.
class TaxForm_NL_Tax_tab1 : public DesignerPage<Ui_TaxForm_NL_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
