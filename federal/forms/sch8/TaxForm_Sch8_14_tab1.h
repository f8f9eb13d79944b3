#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch8_14_tab1.h"

// Schedule 8, page 1: the CPT30 question and Part 1, the self-employment election (boxes 50372 and 50374).
class NATIONFORMS_EXPORT TaxForm_Sch8_14_tab1 : public DesignerPage<Ui_TaxForm_Sch8_14_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
