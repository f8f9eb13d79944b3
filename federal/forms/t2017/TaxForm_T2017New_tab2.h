#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2017New_tab2.h"

// T2017, page 2: Part 1, sections B to E: qualified small business
// corporation shares, property to a child, property under a qualifying
// business transfer and all other property (lines 9 to 24).
class NATIONFORMS_EXPORT TaxForm_T2017New_tab2 : public DesignerPage<Ui_TaxForm_T2017New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
