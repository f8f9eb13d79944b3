#pragma once
#include "SlipPage.h"

// The page of the Manitoba shelter benefit statement: the payer and the benefit paid.
class NATIONFORMS_EXPORT TaxForm_Slip_MBShelterAssist_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_MBShelterAssist_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_MBShelterAssist_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
