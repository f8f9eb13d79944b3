#pragma once
#include "SlipPage.h"

// The page of the PRPP receipt, "Pooled Registered Pension Plan": contract, employer,
// contributions and the report type.
class NATIONFORMS_EXPORT TaxForm_Slip_PRPP_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_PRPP_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_PRPP_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
