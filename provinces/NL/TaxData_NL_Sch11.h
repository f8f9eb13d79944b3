#pragma once
#include "ProvSchedule11.h"

// The lines NL Schedule 11 stores as kinds of its own.
struct NLSch11Kinds : ProvSchedule11Kinds
{
    using Tuition = ProvField::Plain<59140>;
    using PartTimeAmount = ProvField::Calc<59160, 0>;
    using FullTimeAmount = ProvField::Calc<59180, 0>;
    template <int Line>
    using Given = ProvField::Plain<Line>;
    using Transferred = ProvField::Plain<59200>;
};

// NL Schedule 11, Newfoundland and Labrador tuition and education amounts:
// this year's tuition and an amount per month of study, the unused
// amounts of earlier years claimed first, both up to what the other NL428
// credits leave of the taxable income; the transfer to a supporting individual
// and the amount carried forward.
class TaxData_NL_Sch11 : public ProvNumberedSchedule11Form<TaxData_NL_Sch11, NLSch11Kinds>
{
public:
    static constexpr int kType = FORM_NL_SCH11;
    TaxData_NL_Sch11();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
