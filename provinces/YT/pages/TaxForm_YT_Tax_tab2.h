#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_YT_Tax_tab2.h"

// YT428 page 2: Part B lines 29 to 49 and Part C lines 50 to 59, all worked by
// the calculation; line 32 opens the worksheet of the amounts transferred
// from a child.
class TaxForm_YT_Tax_tab2 : public DesignerPage<Ui_TaxForm_YT_Tax_tab2, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
