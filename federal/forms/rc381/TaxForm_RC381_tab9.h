#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab9.h"

// RC381, page 9: Part 4 lines 79 to 112 (lines 30800 and 22215).
class NATIONFORMS_EXPORT TaxForm_RC381_tab9 : public DesignerPage<Ui_TaxForm_RC381_tab9>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
