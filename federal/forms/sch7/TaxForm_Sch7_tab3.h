#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch7_tab3.h"

// Schedule 7, page 3: Parts D to F: unused contributions, HBP and LLP withdrawals, amateur athlete trust (lines 21 to 28).
class NATIONFORMS_EXPORT TaxForm_Sch7_tab3 : public DesignerPage<Ui_TaxForm_Sch7_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
