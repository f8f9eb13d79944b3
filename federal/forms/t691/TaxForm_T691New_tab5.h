#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab5.h"

// T691, page 5: Part 1, lines 84 to 108 (dividends, deductions, exemption and the
// minimum amount) and Part 2, basic federal tax; only line 106 takes typing.
class NATIONFORMS_EXPORT TaxForm_T691New_tab5 : public DesignerPage<Ui_TaxForm_T691New_tab5>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
