#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch2_tab1.h"

// Schedule 2, amounts transferred from the spouse or common-law partner. Lines
// 6, 7 and 11 to 13 are calculated; in a return coupled with the spouse's, the
// spouse's figures (lines 1 to 4 and 8 to 10) come from that return and are
// shown only.
class NATIONFORMS_EXPORT TaxForm_Sch2_tab1 : public DesignerPage<Ui_TaxForm_Sch2_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
