#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T90_tab1.h"

// T90, the only page: the exempt working income and the other exempt income,
// down to the net exempt income (line 10026).
class NATIONFORMS_EXPORT TaxForm_T90_tab1 : public DesignerPage<Ui_TaxForm_T90_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    // The totals and the slips' amounts are read-only; line 9 takes typing
    // only with "overwrite" ticked.
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
