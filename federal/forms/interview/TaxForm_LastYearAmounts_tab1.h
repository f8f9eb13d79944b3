#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_LastYearAmounts_tab1.h"

// The last-year amounts' page: nine amounts of the notice of assessment.
class NATIONFORMS_EXPORT TaxForm_LastYearAmounts_tab1 : public DesignerPage<Ui_TaxForm_LastYearAmounts_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
