#pragma once
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// Manitoba Schedule 11, Manitoba tuition and education amounts:
// this year's amounts and the unused ones of earlier years, claimed up to what
// the other Manitoba credits leave of taxable income (line 13 goes to MB428
// line 58560); what may go to a spouse, parent or grandparent; and the rest
// carried forward.
class TaxData_MB_Sch11 : public ProvSchedule11Form<TaxData_MB_Sch11>
{
public:
    static constexpr int kType = FORM_MB_SCH11;
    TaxData_MB_Sch11();
    void getPageTabs(PageTabs& tabs) override;


    ProvField::Plain<1> fld_1;              // line 1, unused amounts from the last assessment
    ProvField::Input<59140> fld_2;          // line 2, federal Schedule 11 line 8
    CNumberField fld_ColB_Edu_Month{0.0, 0};  // part-time months (federal line 32010)
    ProvField::Calc<59160> fld_3;           // line 3
    CNumberField fld_ColC_Edu_Month{0.0, 0};  // full-time months (federal line 32020)
    ProvField::Calc<59180> fld_4;           // line 4
    ProvField::Calc<5> fld_5;               // line 5
    ProvField::Calc<6> fld_6;               // line 6
    ProvField::Calc<7> fld_7;               // line 7, taxable income base (set by the manager)
    ProvField::Calc<8> fld_8;               // line 8, MB428 credits before this schedule (set by the manager)
    ProvField::Calc<9> fld_9;               // line 9
    ProvField::Calc<10> fld_10;             // line 10
    ProvField::Calc<11> fld_11;             // line 11
    ProvField::Calc<12> fld_12;             // line 12
    ProvField::Calc<13> fld_13;             // line 13, claimed (MB428 line 58560)
    ProvField::Calc<14> fld_14;             // line 14
    ProvField::Calc<15> fld_15;             // line 15
    ProvField::Calc<16> fld_16;             // line 16
    ProvField::Calc<17> fld_17;             // line 17
    ProvField::Calc<18> fld_18;             // line 18
    ProvField::Calc<19> fld_19;             // line 19, most that may be transferred
    ProvField::Input<59200> fld_20;         // line 20, transferred (allowed from the request)
    ProvRequest fld_20_request{fld_20};  // the transfer typed
    ProvField::Calc<21> fld_21;             // line 21, carried forward
};
