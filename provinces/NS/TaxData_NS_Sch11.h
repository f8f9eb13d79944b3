#pragma once
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// Nova Scotia Schedule 11, tuition and education amounts: the
// unused amounts of earlier years and this year's tuition and education
// amounts claimed up to what the other Nova Scotia credits leave of the
// taxable income (NS428 line 58560), the transfer to a spouse or parent (line
// 59200) and the amount carried forward.
class TaxData_NS_Sch11 : public ProvSchedule11Form<TaxData_NS_Sch11>
{
public:
    static constexpr int kType = FORM_NS_SCH11;
    TaxData_NS_Sch11();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;


    ProvField::Plain<1> fld_1;                   // line 1, unused amounts from earlier years
    ProvField::Input<59140> fld_2;               // line 2, this year's tuition (federal Schedule 11)
    CNumberField fld_ColB_Edu_Month{0.0, 0};     // months of part-time study
    ProvField::Calc<59160> fld_3;                // line 3, education amount, part-time
    CNumberField fld_ColC_Edu_Month{0.0, 0};     // months of full-time study
    ProvField::Calc<59180> fld_4;                // line 4, education amount, full-time
    ProvField::Calc<5, 0> fld_5;                 // line 5, this year's amounts
    ProvField::Calc<6, 0> fld_6;                 // line 6, available
    ProvField::Calc<7, 0> fld_7;                 // line 7, taxable income as the schedule takes it
    ProvField::Calc<8, 0> fld_8;                 // line 8, NS428 credits before tuition
    ProvField::Calc<9, 0> fld_9;                 // line 9
    ProvField::Calc<10, 0> fld_10;               // line 10, unused amounts claimed
    ProvField::Calc<11, 0> fld_11;               // line 11
    ProvField::Calc<12, 0> fld_12;               // line 12, this year's amounts claimed
    ProvField::Calc<13, 0> fld_13;               // line 13, claimed (NS428 line 58560)
    ProvField::Calc<14, 0> fld_14;               // line 14
    ProvField::Calc<15, 0> fld_15;               // line 15
    ProvField::Calc<16, 0> fld_16;               // line 16
    ProvField::Calc<17, 0> fld_17;               // line 17, transferable at most
    ProvField::Calc<18, 0> fld_18;               // line 18
    ProvField::Calc<19, 0> fld_19;               // line 19, transferable
    ProvField::Input<59200> fld_20;              // line 20, transferred (allowed from the request)
    ProvRequest fld_20_request{fld_20};  // the transfer typed
    ProvField::Calc<21, 0> fld_21;               // line 21, carried forward
};
