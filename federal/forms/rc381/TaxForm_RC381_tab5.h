#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab5.h"

// RC381, page 5: Part 3a (lines 70 to 74) and Part 3b lines 75 to 86.
class NATIONFORMS_EXPORT TaxForm_RC381_tab5 : public DesignerPage<Ui_TaxForm_RC381_tab5>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
