#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab3.h"

// Schedule 8, page 3: Part 3a and Part 3b, lines 27 to 50.
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab3 : public DesignerPage<Ui_TaxForm_Sch8_14_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
