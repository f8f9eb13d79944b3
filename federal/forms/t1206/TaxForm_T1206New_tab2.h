#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1206New_tab2.h"

// T1206, page 2. Part 2: federal tax on split income (lines 7 to 30), with the
// foreign-source amounts 68370 and 68380 entered here.
class NATIONFORMS_EXPORT TaxForm_T1206New_tab2 : public DesignerPage<Ui_TaxForm_T1206New_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
