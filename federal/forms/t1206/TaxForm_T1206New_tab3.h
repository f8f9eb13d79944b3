#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1206New_tab3.h"

// T1206, page 3. Part 3: provincial or territorial tax on split income (lines 31 to
// 52); lines a and b are entered under their overwrite boxes.
class NATIONFORMS_EXPORT TaxForm_T1206New_tab3 : public DesignerPage<Ui_TaxForm_T1206New_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
