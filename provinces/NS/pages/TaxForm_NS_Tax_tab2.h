#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NS_Tax_tab2.h"

// NS428 page 2: Part B lines 28 to 48 and Part C up to line 60. Line 58600
// opens its worksheet.
class TaxForm_NS_Tax_tab2 : public DesignerPage<Ui_TaxForm_NS_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
