#pragma once
#include "SlipPage.h"

// The T4PS slip, "Statement of Employees Profit Sharing Plan Allocations and Payments".
class NATIONFORMS_EXPORT TaxForm_Slip_T4PS_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4PS_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4PS_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
