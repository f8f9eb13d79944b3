#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NS_Tax_tab1.h"

// NS428 page 1: Part A and Part B lines 9 to 27. Lines 58080, 58200, 58400,
// 58440 and 58480 open their worksheets; the check box is the disability
// worksheet's claim.
class TaxForm_NS_Tax_tab1 : public DesignerPage<Ui_TaxForm_NS_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
