#pragma once
#include "SlipPage.h"

// The page of the NR4 slip, "Non-resident Tax slip": a nickname, the currency
// and rate, and two lines of code, gross income and tax withheld.
class NATIONFORMS_EXPORT TaxForm_Slip_NR4_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_NR4_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_NR4_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);

private:
    void limitIncomeCode();
};
