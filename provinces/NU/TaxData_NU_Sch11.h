#pragma once
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// Nunavut Schedule 11, tuition, education and textbook amounts:
// this year's tuition with the education and textbook amounts for the months
// of study, and the unused amounts of earlier years, claimed up to what the
// other Nunavut credits leave of taxable income (line 17 goes to NU428 line
// 58560); what may go to a spouse, parent or grandparent; and the rest carried
// forward.
class TaxData_NU_Sch11 : public ProvSchedule11Form<TaxData_NU_Sch11>
{
public:
    static constexpr int kType = FORM_NU_SCH11;
    TaxData_NU_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The months given count as they stand after box 32005.
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    // Lines 3 to 8: the education and textbook amounts per month of study.
    void amountsForMonths();

    ProvField::Plain<1> fld_1;                    // line 1, unused amounts from the last assessment
    ProvField::Input<59140> fld_2;                // line 2, federal Schedule 11 line 8
    CNumberField fld_ColB_Edu_Month{0.0, 0};      // line 3, part-time months (federal line 32010)
    ProvField::Work<> fld_ColB_Edu;               // line 3
    CNumberField fld_ColB_Txt_Month{0.0, 0};      // line 4, the months of line 3
    ProvField::Work<> fld_ColB_Txt;               // line 4
    ProvField::Calc<59160> fld_5916;              // line 5
    CFloatField& fld_3 = fld_5916;                // line 5 by the template's name
    CNumberField fld_ColC_Edu_Month{0.0, 0};      // line 6, full-time months (federal line 32020)
    ProvField::Work<> fld_ColC_Edu;               // line 6
    CNumberField fld_ColC_Txt_Month{0.0, 0};      // line 7, the months of line 6
    ProvField::Work<> fld_ColC_Txt;               // line 7
    ProvField::Calc<59180> fld_5918;              // line 8
    CFloatField& fld_4 = fld_5918;                // line 8 by the template's name
    ProvField::Calc<5> fld_5;                     // line 9, this year's amounts
    ProvField::Calc<6> fld_6;                     // line 10, total available
    ProvField::Calc<7> fld_7;                     // line 11, taxable income for the limit (set by the manager)
    ProvField::Calc<8> fld_8;                     // line 12, NU428 line 32 (set by the manager)
    ProvField::Calc<9> fld_9;                     // line 13
    ProvField::Calc<10> fld_10;                   // line 14, unused amounts claimed
    ProvField::Calc<11> fld_11;                   // line 15
    ProvField::Calc<12> fld_12;                   // line 16, this year's amounts claimed
    ProvField::Calc<13> fld_13;                   // line 17, claimed (NU428 line 58560)
    ProvField::Calc<14> fld_14;                   // line 18
    ProvField::Calc<15> fld_15;                   // line 19
    ProvField::Calc<16> fld_16;                   // line 20, total unused
    ProvField::Calc<17> fld_17;                   // line 21
    ProvField::Calc<18> fld_18;                   // line 22
    ProvField::Calc<19> fld_19;                   // line 23, most that may be transferred
    ProvField::Input<59200> fld_20;               // line 24, transferred (allowed from the request)
    ProvRequest fld_20_request{fld_20};  // the transfer typed
    ProvField::Calc<21> fld_21;                   // line 25, carried forward
};
