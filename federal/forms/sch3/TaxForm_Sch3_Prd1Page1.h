#pragma once
#include "Sch3PeriodPage.h"

// Schedule 3, dispositions from January 1 to June 24, 2024: sections 1 to 3.
class NATIONFORMS_EXPORT TaxForm_Sch3_Prd1Page1 : public Sch3PeriodPage
{
    Q_OBJECT
public:
    TaxForm_Sch3_Prd1Page1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Sch3_Prd1Page1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
