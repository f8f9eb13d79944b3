#pragma once
#include "ProvSchedule11.h"

// Alberta Schedule 11, Alberta tuition and education amounts:
// the unused amounts of earlier years claimed up to what the other Alberta
// credits leave of the taxable income (AB428 line 58560); the rest is carried
// forward. Its lines are worked by ProvUnusedSchedule11Form.
class TaxData_AB_Sch11 : public ProvUnusedSchedule11Form<TaxData_AB_Sch11>
{
public:
    static constexpr int kType = FORM_AB_SCH11;
    TaxData_AB_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Plain<1> fld_1;      // line 1, unused amounts from the last assessment
    ProvField::Calc<7, 0> fld_7;    // line 2, taxable income (or AB428 line 8 / 10%)
    ProvField::Calc<8, 0> fld_8;    // line 3, the other Alberta amounts
    ProvField::Calc<9, 0> fld_9;    // line 4
    ProvField::Calc<13, 0> fld_13;  // line 5, claimed (AB428 line 58560)
    ProvField::Calc<14, 0> fld_14;  // line 6
    ProvField::Calc<15, 0> fld_15;  // line 7
    ProvField::Calc<21, 0> fld_21;  // line 8, carried forward
    // Lines 5 and 8 by the template's names.
    CFloatField& fld_10 = fld_13;
    CFloatField& fld_16 = fld_21;
};
