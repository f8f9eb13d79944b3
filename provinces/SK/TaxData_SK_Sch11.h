#pragma once
#include "ProvSchedule11.h"

// Saskatchewan Schedule 11, unused Saskatchewan tuition and education amounts:
// the amounts of earlier years claimed up to what the other
// Saskatchewan credits leave of the taxable income (SK428 line 58560); the
// rest is carried forward. Saskatchewan has no tuition amount for the year itself.
// Its lines are worked by ProvUnusedSchedule11Form.
class TaxData_SK_Sch11 : public ProvUnusedSchedule11Form<TaxData_SK_Sch11>
{
public:
    static constexpr int kType = FORM_SK_SCH11;
    TaxData_SK_Sch11();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Plain<1> fld_1;               // line 1, unused amounts from the last assessment
    ProvField::Calc<0, 0> fld_Line8SK428;    // SK428 line 8 when the income is above the first bracket
    ProvField::Calc<7, 0> fld_7;             // line 7, taxable income (or SK428 line 8 / 10.5%)
    ProvField::Calc<8, 0> fld_8;             // line 8, the SK428 amounts before the tuition line
    ProvField::Calc<9, 0> fld_9;             // line 9
    ProvField::Calc<10, 0> fld_10;           // line 10, claimed (SK428 line 58560)
    ProvField::Calc<14, 0> fld_14;           // line 14
    ProvField::Calc<15, 0> fld_15;           // line 15
    ProvField::Calc<16, 0> fld_16;           // line 16, carried forward
};
