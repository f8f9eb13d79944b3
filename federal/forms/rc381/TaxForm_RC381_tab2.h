#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab2.h"

// RC381, page 2: Part 3, the CPP side (lines 1 to 26).
class NATIONFORMS_EXPORT TaxForm_RC381_tab2 : public DesignerPage<Ui_TaxForm_RC381_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
