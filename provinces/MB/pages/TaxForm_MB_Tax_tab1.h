#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_MB_Tax_tab1.h"

// MB428 page 1: Part A, the tax on taxable income (lines 1 to 8), and Part B
// to line 29. Lines 58080, 58200 and 58330 open their worksheets.
class TaxForm_MB_Tax_tab1 : public DesignerPage<Ui_TaxForm_MB_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
