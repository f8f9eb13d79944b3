#pragma once
#include "SlipPage.h"

// The page of the T5007 slip, "Statement of Benefits": the title, the issuing
// province, boxes 10 and 11.
class NATIONFORMS_EXPORT TaxForm_Slip_T5007_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T5007_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T5007_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
