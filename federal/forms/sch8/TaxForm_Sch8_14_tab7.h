#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab7.h"

// Schedule 8, page 7: Part 5 lines 52 to 72 (lines 44800 and 30800).
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab7 : public DesignerPage<Ui_TaxForm_Sch8_14_tab7>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
