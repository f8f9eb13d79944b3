#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC359_tab1.h"

// RC359: the excess EPSP amount (lines 1 to 7) and its tax (lines 8 to 10).
class NATIONFORMS_EXPORT TaxForm_RC359_tab1 : public DesignerPage<Ui_TaxForm_RC359_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
