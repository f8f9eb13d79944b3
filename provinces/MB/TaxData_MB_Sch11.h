#pragma once
#include "ProvSchedule11.h"

// The lines Manitoba Schedule 11 stores as kinds of its own.
struct MBSch11Kinds : ProvSchedule11Kinds
{
    using Months = ProvField::PlainCount;
    template <int Line>
    using Amount = ProvField::Calc<Line>;
    template <int Line>
    using Given = ProvField::Calc<Line>;
};

// Manitoba Schedule 11, Manitoba tuition and education amounts:
// this year's amounts and the unused ones of earlier years, claimed up to what
// the other Manitoba credits leave of taxable income (line 13 goes to MB428
// line 58560); what may go to a spouse, parent or grandparent; and the rest
// carried forward.
class TaxData_MB_Sch11 : public ProvNumberedSchedule11Form<TaxData_MB_Sch11, MBSch11Kinds>
{
public:
    static constexpr int kType = FORM_MB_SCH11;
    TaxData_MB_Sch11();
    void getPageTabs(PageTabs& tabs) override;
};
