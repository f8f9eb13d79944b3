#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1ANew_tab1.h"

// Page 1 of the loss carry-back request: Part 1, the identification, and the
// income and loss rows of Part 2 with their totals A and B.
class NATIONFORMS_EXPORT TaxForm_T1ANew_tab1 : public DesignerPage<Ui_TaxForm_T1ANew_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
