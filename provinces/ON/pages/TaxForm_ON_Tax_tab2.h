#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_ON_Tax_tab2.h"

// ON428 page 2: Part B lines 26 to 50 and Part C up to line 61. Lines 58440 and
// 58480 open their worksheets.
class TaxForm_ON_Tax_tab2 : public DesignerPage<Ui_TaxForm_ON_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
