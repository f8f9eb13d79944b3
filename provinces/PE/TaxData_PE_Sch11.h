#pragma once
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// Schedule PE(S11), Prince Edward Island tuition and education amounts:
// the unused amounts of earlier years and this year's tuition and
// education amounts, claimed up to what the other PE428 credits leave of the
// taxable income (PE428 line 58560); the transfer to another person and the
// amount carried forward. Its lines are worked by ProvSchedule11Form.
class TaxData_PE_Sch11 : public ProvSchedule11Form<TaxData_PE_Sch11>
{
public:
    static constexpr int kType = FORM_PE_SCH11;
    TaxData_PE_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The months as worked (after box 32005 moved them), by their line numbers.
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    ProvField::Plain<1> fld_1;                 // line 1, unused amounts of earlier years
    ProvField::Input<59140> fld_2;             // line 2, eligible tuition fees (federal Schedule 11)
    ProvField::Plain<> fld_ColB_Edu_Month;     // months of part-time study (federal line 32010)
    ProvField::Calc<59160, 1> fld_3;           // line 3, part-time education amount
    ProvField::Plain<> fld_ColC_Edu_Month;     // months of full-time study (federal line 32020)
    ProvField::Calc<59180, 1> fld_4;           // line 4, full-time education amount
    ProvField::Calc<5, 0> fld_5;               // line 5, this year's amounts
    ProvField::Calc<6, 0> fld_6;               // line 6, total available
    ProvField::Calc<7, 0> fld_7;               // line 7, taxable income for the limit
    ProvField::Calc<8, 0> fld_8;               // line 8, PE428 credits before tuition (line 34)
    ProvField::Calc<9, 0> fld_9;               // line 9
    ProvField::Calc<10, 0> fld_10;             // line 10, unused amounts claimed
    ProvField::Calc<11, 0> fld_11;             // line 11
    ProvField::Calc<12, 0> fld_12;             // line 12, this year's amounts claimed
    ProvField::Calc<13, 0> fld_13;             // line 13, claimed (PE428 line 58560)
    ProvField::Calc<14, 0> fld_14;             // line 14
    ProvField::Calc<15, 0> fld_15;             // line 15
    ProvField::Calc<16, 0> fld_16;             // line 16, total unused
    ProvField::Calc<17, 0> fld_17;             // line 17
    ProvField::Calc<18, 0> fld_18;             // line 18
    ProvField::Calc<19, 0> fld_19;             // line 19, most that can be transferred
    ProvField::Input<59200> fld_20;            // line 20, transferred (allowed from the request)
    ProvRequest fld_20_request{fld_20};  // the transfer typed
    ProvField::Calc<21, 0> fld_21;             // line 21, carried forward

    // Federal box 32005 (m_bTicked32005) under its earlier name.
    bool& bFedBox32005 = m_bTicked32005;
};
