#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab8.h"

// RC381, page 8: Part 4 lines 53 to 78 (lines 42100 and 44800).
class NATIONFORMS_EXPORT TaxForm_RC381_tab8 : public DesignerPage<Ui_TaxForm_RC381_tab8>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
