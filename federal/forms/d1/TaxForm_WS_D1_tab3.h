#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_WS_D1_tab3.h"

// Worksheet D1, page 3: the chart of line 24901, the additional security
// options deduction.
class NATIONFORMS_EXPORT TaxForm_WS_D1_tab3 : public DesignerPage<Ui_TaxForm_WS_D1_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
