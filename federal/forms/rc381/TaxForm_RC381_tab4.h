#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab4.h"

// RC381, page 4: Part 3, both plans together (lines 47 to 69).
class NATIONFORMS_EXPORT TaxForm_RC381_tab4 : public DesignerPage<Ui_TaxForm_RC381_tab4>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
