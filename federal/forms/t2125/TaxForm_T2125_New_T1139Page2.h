#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2125_New_T1139Page2.h"

// T1139, Part 4 (final net income of the business) and Part 5 (changing back
// to a fiscal period ending on December 31).
class NATIONFORMS_EXPORT TaxForm_T2125_New_T1139Page2 : public DesignerPage<Ui_TaxForm_T2125_New_T1139Page2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    // Printed only with the form included.
    bool inUse() const override;
};
