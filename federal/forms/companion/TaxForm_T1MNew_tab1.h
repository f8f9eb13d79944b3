#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1MNew_tab1.h"

// Page 1 of the moving expenses claim: the taxpayer, the 40-kilometre test
// (lines 1 to 3) and the details of the move.
class NATIONFORMS_EXPORT TaxForm_T1MNew_tab1 : public DesignerPage<Ui_TaxForm_T1MNew_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
