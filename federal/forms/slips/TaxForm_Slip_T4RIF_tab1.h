#pragma once
#include "SlipPage.h"

// The T4RIF slip, "Statement of Income From A Registered Retirement Income Fund".
class NATIONFORMS_EXPORT TaxForm_Slip_T4RIF_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4RIF_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4RIF_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
