#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC267New_tab1.h"

// RC267: the deduction for contributions to a United States plan on a
// temporary assignment and the pension adjustment.
class NATIONFORMS_EXPORT TaxForm_RC267New_tab1 : public DesignerPage<Ui_TaxForm_RC267New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
