#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_T1005_tab1.h"

// Form T1005, the Manitoba tuition fee income tax rebate: the rebate ended
// after 2017, so a stored form is only shown.
class TaxForm_T1005_tab1 : public DesignerPage<Ui_TaxForm_T1005_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
