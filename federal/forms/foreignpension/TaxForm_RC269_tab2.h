#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC269_tab2.h"

// RC269, page 2: Part 2, contributions to a foreign employer-sponsored pension plan.
class NATIONFORMS_EXPORT TaxForm_RC269_tab2 : public DesignerPage<Ui_TaxForm_RC269_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
