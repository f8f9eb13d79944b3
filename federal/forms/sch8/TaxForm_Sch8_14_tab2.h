#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab2.h"

// Schedule 8, page 2: Part 2, box A and lines B to E, and Part 3 lines 1 to 26.
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab2 : public DesignerPage<Ui_TaxForm_Sch8_14_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
