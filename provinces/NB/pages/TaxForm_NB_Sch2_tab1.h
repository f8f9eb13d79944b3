#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NB_Sch2_tab1.h"

// Schedule NB(S2), provincial amounts transferred from the spouse or common-law partner.
class TaxForm_NB_Sch2_tab1 : public DesignerPage<Ui_TaxForm_NB_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
