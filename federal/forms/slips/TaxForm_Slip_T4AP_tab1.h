#pragma once
#include "SlipPage.h"

// The T4A(P) slip, "Statement of Canada Pension Plan Benefits". Box 20 is the sum the slip works out.
class NATIONFORMS_EXPORT TaxForm_Slip_T4AP_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4AP_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4AP_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
