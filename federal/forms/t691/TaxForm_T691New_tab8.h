#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T691New_tab8.h"

// T691, page 8: Part 7, additional taxes for the carryover, Part 8, the carryover
// applied (line 12 typed only with "overwrite" ticked) and carried forward, and Part
// 9, resource property.
class NATIONFORMS_EXPORT TaxForm_T691New_tab8 : public DesignerPage<Ui_TaxForm_T691New_tab8>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
