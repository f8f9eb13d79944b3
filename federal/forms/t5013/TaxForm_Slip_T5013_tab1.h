#pragma once
#include "slips/SlipPage.h"

// The T5013 slip, "Statement of Partnership Income".
class NATIONFORMS_EXPORT TaxForm_Slip_T5013_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T5013_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T5013_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
