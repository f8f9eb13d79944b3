#pragma once
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// Schedule NT(S11), Northwest Territories tuition and education amounts:
// this year's tuition from the federal Schedule 11 and the territory's
// education amounts by months of study; last year's unused amounts first, then
// this year's, claimed up to what the other NT428 credits leave of the taxable
// income (NT428 line 58560); the transfer and the amount carried forward.
class TaxData_NT_Sch11 : public ProvSchedule11Form<TaxData_NT_Sch11>
{
public:
    static constexpr int kType = FORM_NT_SCH11;
    TaxData_NT_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Plain<1> fld_1;                 // line 1, unused amounts from last year's assessment
    ProvField::Input<59140> fld_2;             // line 2, federal Schedule 11 line 8
    ProvField::Plain<> fld_ColB_Edu_Month;     // months of part-time study (federal line 32010)
    ProvField::Calc<59160> fld_3;              // line 3
    ProvField::Plain<> fld_ColC_Edu_Month;     // months of full-time study (federal line 32020)
    ProvField::Calc<59180> fld_4;              // line 4
    ProvField::Work<> fld_5;                   // line 5, this year's amounts
    ProvField::Work<> fld_6;                   // line 6, total available
    ProvField::Work<> fld_7;                   // line 7, taxable income for the limit
    ProvField::Work<> fld_8;                   // line 8, the NT428 credits before tuition
    ProvField::Work<> fld_9;                   // line 9
    ProvField::Work<> fld_10;                  // line 10, unused amounts claimed
    ProvField::Work<> fld_11;                  // line 11
    ProvField::Work<> fld_12;                  // line 12, this year's amounts claimed
    ProvField::Work<> fld_13;                  // line 13, claimed (NT428 line 58560)
    ProvField::Work<> fld_14;                  // line 14
    ProvField::Work<> fld_15;                  // line 15
    ProvField::Work<> fld_16;                  // line 16, total unused
    ProvField::Work<> fld_17;                  // line 17
    ProvField::Work<> fld_18;                  // line 18
    ProvField::Work<> fld_19;                  // line 19, most that can be transferred
    ProvField::Input<59200> fld_20;            // line 20, transferred (allowed from the request)
    ProvRequest fld_20_request{fld_20};  // the transfer typed
    ProvField::Work<> fld_21;                  // line 21, carried forward
};
