#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_NU_Tax_tab1.h"

// NU428 page 1: Part A and Part B lines 9 to 25. Lines 58080 and 58200 open
// their worksheets; the number of young children is typed only with
// "overwrite" ticked, else it is counted from the dependants.
class TaxForm_NU_Tax_tab1 : public DesignerPage<Ui_TaxForm_NU_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
