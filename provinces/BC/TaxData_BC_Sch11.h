#pragma once
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// BC Schedule 11, British Columbia tuition and education amounts:
// the unused amounts of earlier years first, then this year's, both up to what
// the other BC428 credits leave of the taxable income; the transfer to a spouse,
// parent or grandparent, and the amount carried forward. Worked by
// ProvTuitionSchedule11Form.
class TaxData_BC_Sch11 : public ProvTuitionSchedule11Form<TaxData_BC_Sch11>
{
public:
    static constexpr int kType = FORM_BC_SCH11;
    TaxData_BC_Sch11();

    // The carry-forward as the lines now give it decides.
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Line 2 is not below 0.
    void workThisYearsAmounts() { fld_59140.floorAtZero(); }

    ProvField::Plain<1> fld_1;             // line 1, unused amounts of earlier years
    ProvField::Input<59140> fld_59140;     // line 2, this year's amount (federal Schedule 11)
    ProvField::Calc<6, 0> fld_6;           // line 3
    ProvField::Calc<7, 0> fld_7;           // line 4, taxable income for the limit
    ProvField::Calc<8, 0> fld_8;           // line 5, the BC428 credits before tuition
    ProvField::Calc<9, 0> fld_9;           // line 6
    ProvField::Work<> fld_UnusedAmtClaimed;  // line 7
    ProvField::Calc<11, 0> fld_11;         // line 8
    ProvField::Calc<12, 0> fld_12;         // line 9, this year's amount claimed
    ProvField::Work<> fld_AmtClaimed;      // line 10, claimed (BC428 line 58560)
    ProvField::Calc<14, 0> fld_14;         // line 11
    ProvField::Calc<15, 0> fld_15;         // line 12
    ProvField::Calc<16, 0> fld_16;         // line 13, total unused
    ProvField::Calc<17, 0> fld_17;         // line 14
    ProvField::Calc<18, 0> fld_18;         // line 15
    ProvField::Work<> fld_MaxTrsf;         // line 16, most that can be transferred
    ProvField::Input<59200> fld_59200;     // line 17, transferred (allowed from the request)
    ProvRequest fld_59200_request{fld_59200};  // the transfer typed
    ProvField::Work<> fld_CarryFwd;        // line 18, carried forward

    // The lines by the template's names.
    CFloatField& fld_5 = fld_59140;
    CFloatField& fld_10 = fld_UnusedAmtClaimed;
    CFloatField& fld_13 = fld_AmtClaimed;
    CFloatField& fld_19 = fld_MaxTrsf;
    CFloatField& fld_20 = fld_59200;
    ProvRequest& fld_20_request = fld_59200_request;
    CFloatField& fld_21 = fld_CarryFwd;
};
