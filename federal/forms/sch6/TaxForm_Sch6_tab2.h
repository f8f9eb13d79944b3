#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch6_tab2.h"

// Schedule 6, page 2: the basic benefit (Step 2) and the disability supplement
// (Step 3), for every main tax province without a page of its own.
class NATIONFORMS_EXPORT TaxForm_Sch6_tab2 : public DesignerPage<Ui_TaxForm_Sch6_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
};
