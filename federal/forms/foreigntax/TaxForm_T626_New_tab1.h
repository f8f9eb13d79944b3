#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T626_New_tab1.h"

// T626: says that the credit no longer applies and shows what the return file holds.
class NATIONFORMS_EXPORT TaxForm_T626_New_tab1 : public DesignerPage<Ui_TaxForm_T626_New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
