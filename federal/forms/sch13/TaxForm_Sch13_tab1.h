#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch13_tab1.h"

// Schedule 13: EI premiums on self-employment, lines 1 to 10; lines 2, 3 and 6 (with its "Overwrite" box) take typing.
class NATIONFORMS_EXPORT TaxForm_Sch13_tab1 : public DesignerPage<Ui_TaxForm_Sch13_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
