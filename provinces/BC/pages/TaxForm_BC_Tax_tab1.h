#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_BC_Tax_tab1.h"

// BC428 page 1: Part A and Part B lines 16 to 25. Lines 58080 and 58175 open
// their worksheets.
class TaxForm_BC_Tax_tab1 : public DesignerPage<Ui_TaxForm_BC_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
