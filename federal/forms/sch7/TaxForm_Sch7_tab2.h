#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch7_tab2.h"

// Schedule 7, page 2: Parts B and C, repayments and the deduction (lines 6 to 20).
class NATIONFORMS_EXPORT TaxForm_Sch7_tab2 : public DesignerPage<Ui_TaxForm_Sch7_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
