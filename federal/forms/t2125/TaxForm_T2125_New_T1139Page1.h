#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2125_New_T1139Page1.h"

// T1139, reconciliation of business income for a fiscal period that does not
// end on December 31: whether the form is included, Part 1 (identification)
// and Part 2 (the alternative method).
class NATIONFORMS_EXPORT TaxForm_T2125_New_T1139Page1 : public DesignerPage<Ui_TaxForm_T2125_New_T1139Page1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    // Printed only with the form included.
    bool inUse() const override;
};
