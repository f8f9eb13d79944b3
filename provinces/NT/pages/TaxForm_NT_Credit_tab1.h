#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NT_Credit_tab1.h"

// NT479: adjusted net income, the basic credit for self and the supplement.
// The claim box and, on a return of one spouse, the spouse's basic credit
// (line 18) are typed; on a couple's return line 18 comes from the spouse's NT479.
class TaxForm_NT_Credit_tab1 : public DesignerPage<Ui_TaxForm_NT_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
