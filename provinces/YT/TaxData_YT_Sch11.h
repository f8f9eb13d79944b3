#pragma once
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// Yukon Schedule 11, tuition, education and textbook amounts:
// last year's unused amount and this year's federal amounts, claimed up to
// what the other Yukon credits leave of the taxable income (YT428 line 58560),
// the amount transferred (line 59200) and the amount carried forward. Worked
// by ProvTuitionSchedule11Form.
class TaxData_YT_Sch11 : public ProvTuitionSchedule11Form<TaxData_YT_Sch11>
{
public:
    static constexpr int kType = FORM_YT_SCH11;
    TaxData_YT_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Line 4: the federal lines 32000 and 32001, not below 0.
    void workThisYearsAmounts() { fld_59140 = ProvField::atLeastZero(fld_sch11_line2 + fld_sch11_line7); }

    ProvField::Plain<1> fld_1;            // line 1, unused amounts from last year's assessment
    ProvField::Plain<> fld_sch11_line2;   // line 2, federal Schedule 11 line 32000
    ProvField::Plain<> fld_sch11_line7;   // line 3, federal Schedule 11 line 32001
    ProvField::Calc<59140> fld_59140;     // line 4
    ProvField::Calc<6, 0> fld_6;          // line 5, total available
    ProvField::Work<> fld_TaxInc;         // line 6, taxable income as the schedule takes it
    ProvField::Work<> fld_FromYT428;      // line 7, YT428 line 28
    ProvField::Work<> fld_UnusedMax;      // line 8
    ProvField::Calc<10, 0> fld_10;        // line 9, unused amounts claimed
    ProvField::Work<> fld_UnusedLeft;     // line 10
    ProvField::Work<> fld_NewClaim;       // line 11, this year's amount claimed
    ProvField::Work<> fld_TotalClaim;     // line 12, to YT428 line 58560
    ProvField::Calc<14, 0> fld_14;        // line 13
    ProvField::Calc<15, 0> fld_15;        // line 14
    ProvField::Calc<16, 0> fld_16;        // line 15, total unused amount
    ProvField::Calc<17, 0> fld_17;        // line 16, line 4 at most 5,000
    ProvField::Calc<18, 0> fld_18;        // line 17
    ProvField::Calc<19, 0> fld_19;        // line 18, most that can be transferred
    ProvField::Input<59200> fld_transfer; // line 19, transferred (allowed from the request)
    ProvRequest fld_transfer_request{fld_transfer};  // the transfer typed
    ProvField::Work<> fld_carry;          // line 20, carried forward

    // The lines by the template's names.
    CFloatField& fld_5 = fld_59140;
    CFloatField& fld_7 = fld_TaxInc;
    CFloatField& fld_8 = fld_FromYT428;
    CFloatField& fld_9 = fld_UnusedMax;
    CFloatField& fld_11 = fld_UnusedLeft;
    CFloatField& fld_12 = fld_NewClaim;
    CFloatField& fld_13 = fld_TotalClaim;
    CFloatField& fld_20 = fld_transfer;
    ProvRequest& fld_20_request = fld_transfer_request;
    CFloatField& fld_21 = fld_carry;
};
