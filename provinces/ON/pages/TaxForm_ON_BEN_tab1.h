#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_ON_BEN_tab1.h"

// ON-BEN page 1: the trillium benefit applications (lines 61020 to 61070).
class TaxForm_ON_BEN_tab1 : public DesignerPage<Ui_TaxForm_ON_BEN_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
