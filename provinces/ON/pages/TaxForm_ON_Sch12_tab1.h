#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_Sch12_tab1.h"

// Schedule ON(S12), healthy homes renovation expenses: the credit ended with 2016, so
// a stored schedule is only shown.
class TaxForm_ON_Sch12_tab1 : public DesignerPage<Ui_TaxForm_ON_Sch12_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
