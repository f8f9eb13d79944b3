#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab1.h"

// RC381, page 1: the CPT30 question, Part 1 (boxes 50372 and 50374) and Part 2, the months under each plan (lines A and B) and their maxima.
class NATIONFORMS_EXPORT TaxForm_RC381_tab1 : public DesignerPage<Ui_TaxForm_RC381_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
