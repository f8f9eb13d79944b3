#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1MNew_tab2.h"

// Page 2 of the moving expenses claim: the costs (lines 4 to 18), the total,
// the reimbursement and the allowable and unused amounts (lines 19 to 24).
class NATIONFORMS_EXPORT TaxForm_T1MNew_tab2 : public DesignerPage<Ui_TaxForm_T1MNew_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
