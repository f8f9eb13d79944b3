#pragma once
#include "SlipPage.h"

// The T4RSP slip, "Statement of RRSP Income".
class NATIONFORMS_EXPORT TaxForm_Slip_T4RSP_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4RSP_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4RSP_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
