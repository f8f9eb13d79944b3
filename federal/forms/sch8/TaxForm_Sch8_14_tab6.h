#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab6.h"

// Schedule 8, page 6: Part 5 lines 27 to 51.
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab6 : public DesignerPage<Ui_TaxForm_Sch8_14_tab6>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
