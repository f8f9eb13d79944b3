#pragma once
#include "SlipPage.h"

// The T4A-RCA slip, "Statement of Distributions From a Retirement Compensation Arrangement".
class NATIONFORMS_EXPORT TaxForm_Slip_T4ARCA_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4ARCA_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4ARCA_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
