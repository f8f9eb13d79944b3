#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NB_Tax_tab1.h"

// NB428 page 1: Part A and Part B lines 9 to 26. Lines 58080 and 58200 open
// their worksheets; the two check boxes claim the volunteer amounts.
class TaxForm_NB_Tax_tab1 : public DesignerPage<Ui_TaxForm_NB_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
