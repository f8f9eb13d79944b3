#pragma once
#include "SlipPage.h"

// The first page of the T4A slip, "Statement of Pension, Retirement, Annuity, and Other Income": the title, boxes 15 to 150.
class NATIONFORMS_EXPORT TaxForm_Slip_T4A_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4A_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4A_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
