#pragma once
#include "SlipPage.h"

// The page of the RC62 slip, "Statement of Universal Child Care Benefit (UCCB)": boxes 10 and 12.
class NATIONFORMS_EXPORT TaxForm_Slip_RC62_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_RC62_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_RC62_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
