#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab6.h"

// T691, page 6: Part 3, regular net federal tax payable, and Part 4, the special
// foreign tax credit; Part 3 line 3 and Part 4 lines 1, 3 and 8 take typing.
class NATIONFORMS_EXPORT TaxForm_T691New_tab6 : public DesignerPage<Ui_TaxForm_T691New_tab6>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
