#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab8.h"

// Schedule 8, page 8: Part 5 lines 73 to 101 (lines 22215, 31000 and 22200).
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab8 : public DesignerPage<Ui_TaxForm_Sch8_14_tab8>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
