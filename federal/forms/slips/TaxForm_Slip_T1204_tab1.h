#pragma once
#include "SlipPage.h"

// The page of the T1204 slip, "Government Service Contract Payments": boxes 82 and 84.
class NATIONFORMS_EXPORT TaxForm_Slip_T1204_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T1204_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T1204_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
