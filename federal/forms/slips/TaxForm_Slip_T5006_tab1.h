#pragma once
#include "SlipPage.h"

// The page of the T5006 slip, "Statement of registered Labour-Sponsored Venture Capital
// Corporation Class A Shares": boxes 2 to 11 and the assistance of boxes 8 and 10.
class NATIONFORMS_EXPORT TaxForm_Slip_T5006_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T5006_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T5006_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
