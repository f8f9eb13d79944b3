#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab7.h"

// RC381, page 7: Part 4 lines 29 to 52.
class NATIONFORMS_EXPORT TaxForm_RC381_tab7 : public DesignerPage<Ui_TaxForm_RC381_tab7>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
