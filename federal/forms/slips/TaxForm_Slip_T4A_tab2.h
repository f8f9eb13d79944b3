#pragma once
#include "SlipPage.h"

// The second page of the T4A slip, "Box 152 and Up".
class NATIONFORMS_EXPORT TaxForm_Slip_T4A_tab2 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4A_tab2(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4A_tab2(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
