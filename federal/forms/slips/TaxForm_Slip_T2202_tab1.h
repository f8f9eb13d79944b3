#pragma once
#include "SlipPage.h"

// The page of the T2202 slip, "Tuition and Enrolment Certificate": the institution, the
// student, four study periods and their totals, which the slip works out.
class NATIONFORMS_EXPORT TaxForm_Slip_T2202_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T2202_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T2202_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
