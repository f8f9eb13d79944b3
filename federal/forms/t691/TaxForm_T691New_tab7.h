#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab7.h"

// T691, page 7: Part 5, whether the minimum tax applies, and Part 6, federal tax
// under the minimum tax; Part 5 line 9 and Part 6 line 9 take typing.
class NATIONFORMS_EXPORT TaxForm_T691New_tab7 : public DesignerPage<Ui_TaxForm_T691New_tab7>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
