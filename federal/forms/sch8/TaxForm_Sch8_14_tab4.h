#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab4.h"

// Schedule 8, page 4: Part 4, self-employment and other earnings only (lines 1 to 17).
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab4 : public DesignerPage<Ui_TaxForm_Sch8_14_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
