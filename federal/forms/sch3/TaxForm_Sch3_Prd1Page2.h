#pragma once
#include "Sch3PeriodPage.h"

// Schedule 3, dispositions from January 1 to June 24, 2024: sections 4 to 9 and
// the total of the period.
class NATIONFORMS_EXPORT TaxForm_Sch3_Prd1Page2 : public Sch3PeriodPage
{
    Q_OBJECT
public:
    TaxForm_Sch3_Prd1Page2(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Sch3_Prd1Page2(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};
