#pragma once
#include "DesignerPage.h"
#include "ProvWorksheetLines.h"
#include "ui_TaxForm_YT_Tax_tab1.h"

// YT428 page 1: Part A and Part B lines 9 to 28. Most lines are the return's
// federal amounts; line 22 is typed, and line 27 while "overwrite" is ticked.
// Lines 10, 23 and 27 show the worksheets behind them.
class TaxForm_YT_Tax_tab1 : public DesignerPage<Ui_TaxForm_YT_Tax_tab1, ProvWorksheetLinesPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
protected:
    const std::vector<ProvWorksheetLine>& worksheetLines() const override;
};
