#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC269_tab1.h"

// RC269, page 1: Part 1, contributions to a foreign social security arrangement.
class NATIONFORMS_EXPORT TaxForm_RC269_tab1 : public DesignerPage<Ui_TaxForm_RC269_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
