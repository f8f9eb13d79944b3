#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_SK_Sch12_tab1.h"

// Schedule SK(S12), home renovation expenses of 2021 and 2022: the credit gives
// nothing for 2024, so a stored schedule is only shown.
class TaxForm_SK_Sch12_tab1 : public DesignerPage<Ui_TaxForm_SK_Sch12_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
