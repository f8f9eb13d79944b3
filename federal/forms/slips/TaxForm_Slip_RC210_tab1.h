#pragma once
#include "SlipPage.h"

// The page of the RC210 slip, "CWB Advance Payment Statement": boxes 10 and 11.
class NATIONFORMS_EXPORT TaxForm_Slip_RC210_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_RC210_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_RC210_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
