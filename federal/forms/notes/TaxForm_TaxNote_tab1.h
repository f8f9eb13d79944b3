#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_TaxNote_tab1.h"

// A tax note's page: its name, fifteen described amounts and their total.
class NATIONFORMS_EXPORT TaxForm_TaxNote_tab1 : public DesignerPage<Ui_TaxForm_TaxNote_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
