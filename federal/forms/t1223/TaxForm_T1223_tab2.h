#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1223_tab2.h"

// T1223, page 2: the employer's certification and Part C, the method and the
// calculation of the deduction for line 23100.
class NATIONFORMS_EXPORT TaxForm_T1223_tab2 : public DesignerPage<Ui_TaxForm_T1223_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    // The lines of the calculation are read-only.
    void AssociateFormData() override;
};
