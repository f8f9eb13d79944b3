#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NT_Tax_tab1.h"

// NT428 page 1: Part A and Part B lines 9 to 24. Lines 58080 and 58200 open
// their worksheets.
class TaxForm_NT_Tax_tab1 : public DesignerPage<Ui_TaxForm_NT_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
