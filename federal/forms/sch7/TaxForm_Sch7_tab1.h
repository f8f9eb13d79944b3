#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch7_tab1.h"

// Schedule 7, page 1: Part A, contributions (lines 1 to 5).
class NATIONFORMS_EXPORT TaxForm_Sch7_tab1 : public DesignerPage<Ui_TaxForm_Sch7_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
