#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2222New_tab1.h"

// T2222, page 1: Step 1, the places of residence (two rows), and Step 2, the
// residency deduction (lines 1 to 13); only the residences and the day counts
// take typing.
class NATIONFORMS_EXPORT TaxForm_T2222New_tab1 : public DesignerPage<Ui_TaxForm_T2222New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
