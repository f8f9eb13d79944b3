#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T776New_tab1.h"

// T776, page 1: Part 1 identification and the preparer, Part 2 the other
// co-owners and partners, Part 3 the rental properties and gross rental
// income, and the supporting amounts the return files.
class NATIONFORMS_EXPORT TaxForm_T776New_tab1 : public DesignerPage<Ui_TaxForm_T776New_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
