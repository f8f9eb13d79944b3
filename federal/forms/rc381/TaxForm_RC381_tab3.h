#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC381_tab3.h"

// RC381, page 3: Part 3, the QPP side (lines 27 to 46).
class NATIONFORMS_EXPORT TaxForm_RC381_tab3 : public DesignerPage<Ui_TaxForm_RC381_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
