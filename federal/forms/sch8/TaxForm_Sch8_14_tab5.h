#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab5.h"

// Schedule 8, page 5: Part 5 lines 1 to 26.
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab5 : public DesignerPage<Ui_TaxForm_Sch8_14_tab5>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
