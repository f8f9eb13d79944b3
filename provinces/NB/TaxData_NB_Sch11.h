#pragma once
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "ProvSchedule11.h"

// NB Schedule 11, New Brunswick tuition and education amounts:
// the unused amounts of earlier years first, then this year's tuition, both up
// to what the other NB428 credits leave of the taxable income; the transfer to
// a spouse, parent or grandparent, and the amount carried forward. Worked by
// ProvTuitionSchedule11Form.
class TaxData_NB_Sch11 : public ProvTuitionSchedule11Form<TaxData_NB_Sch11>
{
public:
    static constexpr int kType = FORM_NB_SCH11;
    TaxData_NB_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Plain<1> fld_1;                 // line 1, unused amounts of earlier years
    ProvField::Plain<59140> fld_59140;         // line 2, this year's tuition (federal Schedule 11)
    ProvField::Plain<> fld_TotalTuition;       // line 3
    ProvField::Plain<> fld_AdjTaxInc;          // line 4, taxable income for the limit
    ProvField::Plain<> fld_MiscCredit;         // line 5, the NB428 credits before tuition
    ProvField::Plain<> fld_AfterMiscCredit;    // line 6
    ProvField::Plain<> fld_UnusedAmtForYear;   // line 7
    ProvField::Plain<> fld_CreditUnapplied;    // line 8
    ProvField::Plain<> fld_AmtForYear;         // line 9, this year's tuition claimed
    ProvField::Plain<58560> fld_58560;         // line 10, claimed (NB428 line 58560)
    ProvField::Plain<> fld_TotalTuition_1;     // line 11
    ProvField::Plain<> fld_58560_1;            // line 12
    ProvField::Plain<> fld_TuitionUnused;      // line 13, total unused
    ProvField::Plain<> fld_59140UnderMax;      // line 14
    ProvField::Plain<> fld_AmtForYear_1;       // line 15
    ProvField::Plain<> fld_MaxTransfer;        // line 16, most that can be transferred
    ProvField::Plain<59200> fld_59200;         // line 17, transferred (allowed from the request)
    ProvRequest fld_59200_request{fld_59200};  // the transfer typed
    ProvField::Plain<> fld_CarryOver;          // line 18, carried forward

    // The lines by the template's names.
    CFloatField& fld_5 = fld_59140;
    CFloatField& fld_6 = fld_TotalTuition;
    CFloatField& fld_7 = fld_AdjTaxInc;
    CFloatField& fld_8 = fld_MiscCredit;
    CFloatField& fld_9 = fld_AfterMiscCredit;
    CFloatField& fld_10 = fld_UnusedAmtForYear;
    CFloatField& fld_11 = fld_CreditUnapplied;
    CFloatField& fld_12 = fld_AmtForYear;
    CFloatField& fld_13 = fld_58560;
    CFloatField& fld_14 = fld_TotalTuition_1;
    CFloatField& fld_15 = fld_58560_1;
    CFloatField& fld_16 = fld_TuitionUnused;
    CFloatField& fld_17 = fld_59140UnderMax;
    CFloatField& fld_18 = fld_AmtForYear_1;
    CFloatField& fld_19 = fld_MaxTransfer;
    CFloatField& fld_20 = fld_59200;
    ProvRequest& fld_20_request = fld_59200_request;
    CFloatField& fld_21 = fld_CarryOver;
};
