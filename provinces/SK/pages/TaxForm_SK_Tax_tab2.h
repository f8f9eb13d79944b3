#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_SK_Tax_tab2.h"

// SK428 page 2: Part B lines 21 to 56. Lines 58400, 58440 and 58480 open their
// worksheets.
class TaxForm_SK_Tax_tab2 : public DesignerPage<Ui_TaxForm_SK_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
