#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab10.h"

// RC381, page 10: Part 4 lines 113 to 132 (lines 31000 and 22200).
class NATIONFORMS_EXPORT TaxForm_RC381_tab10 : public DesignerPage<Ui_TaxForm_RC381_tab10>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
