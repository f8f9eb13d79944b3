#pragma once
#include "SlipPage.h"

// The page of the T3 slip, "Statement of Trust Income Allocations and
// Designations": the trust, the currency and share claimed, and boxes 21 to 59
// each beside its claimed part.
class NATIONFORMS_EXPORT TaxForm_Slip_T3_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T3_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T3_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
