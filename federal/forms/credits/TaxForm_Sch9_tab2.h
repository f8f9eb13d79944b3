#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch9_tab2.h"

// Schedule 9, page 2: the charts of lines 33700 and 33900 (gifts of capital property).
class NATIONFORMS_EXPORT TaxForm_Sch9_tab2 : public DesignerPage<Ui_TaxForm_Sch9_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
