#pragma once
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// NL Schedule 11, Newfoundland and Labrador tuition and education amounts:
// this year's tuition and an amount per month of study, the unused
// amounts of earlier years claimed first, both up to what the other NL428
// credits leave of the taxable income; the transfer to a supporting individual
// and the amount carried forward.
class TaxData_NL_Sch11 : public ProvSchedule11Form<TaxData_NL_Sch11>
{
public:
    static constexpr int kType = FORM_NL_SCH11;
    TaxData_NL_Sch11();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;


    ProvField::Plain<1> fld_1;                // line 1, unused amounts of earlier years
    ProvField::Plain<59140> fld_2;            // line 2, this year's tuition (federal Schedule 11)
    ProvField::Plain<> fld_ColB_Edu_Month;    // months of part-time study (line 32010)
    ProvField::Calc<59160, 0> fld_3;          // line 3, part-time education amount
    ProvField::Plain<> fld_ColC_Edu_Month;    // months of full-time study (line 32020)
    ProvField::Calc<59180, 0> fld_4;          // line 4, full-time education amount
    ProvField::Calc<5, 0> fld_5;              // line 5
    ProvField::Calc<6, 0> fld_6;              // line 6
    ProvField::Plain<7> fld_7;                // line 7, taxable income for the limit
    ProvField::Plain<8> fld_8;                // line 8, the NL428 credits before tuition
    ProvField::Calc<9, 0> fld_9;              // line 9
    ProvField::Calc<10, 0> fld_10;            // line 10, unused amounts claimed
    ProvField::Calc<11, 0> fld_11;            // line 11
    ProvField::Calc<12, 0> fld_12;            // line 12, this year's amounts claimed
    ProvField::Calc<13, 0> fld_13;            // line 13, claimed (NL428 line 58560)
    ProvField::Calc<14, 0> fld_14;            // line 14
    ProvField::Calc<15, 0> fld_15;            // line 15
    ProvField::Calc<16, 0> fld_16;            // line 16, total unused
    ProvField::Calc<17, 0> fld_17;            // line 17
    ProvField::Calc<18, 0> fld_18;            // line 18
    ProvField::Calc<19, 0> fld_19;            // line 19, most that can be transferred
    ProvField::Plain<59200> fld_20;           // line 20, transferred (allowed from the request)
    ProvRequest fld_20_request{fld_20};  // the transfer typed
    ProvField::Calc<21, 0> fld_21;            // line 21, carried forward
};
