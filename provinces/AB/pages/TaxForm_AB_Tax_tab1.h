#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_AB_Tax_tab1.h"

// AB428 page 1: Part A and Part B lines 9 to 25. Lines 58080, 58200 and 58330
// open their worksheets.
class TaxForm_AB_Tax_tab1 : public DesignerPage<Ui_TaxForm_AB_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
