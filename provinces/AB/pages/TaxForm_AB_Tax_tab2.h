#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_AB_Tax_tab2.h"

// AB428 page 2: Part B lines 26 to 51. Lines 58400, 58440 and 58480 open their
// worksheets; the check box is the disability worksheet's claim.
class TaxForm_AB_Tax_tab2 : public DesignerPage<Ui_TaxForm_AB_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
