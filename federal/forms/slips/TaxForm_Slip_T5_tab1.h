#pragma once
#include "SlipPage.h"

// The page of the T5 slip, "Statement of Investment Income": the payer, the
// currency and share claimed, and boxes 10 to 34 each beside its claimed part.
// Box 13 is the sum of the four interest amounts typed under it.
class NATIONFORMS_EXPORT TaxForm_Slip_T5_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T5_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T5_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);

    // The claimed parts have no field names: each is bound to its box's part.
    void AssociateFormData() override;
};
