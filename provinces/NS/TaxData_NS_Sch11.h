#pragma once
#include "ProvSchedule11.h"

// The lines Nova Scotia Schedule 11 stores as kinds of its own.
struct NSSch11Kinds : ProvSchedule11Kinds
{
    using Months = ProvField::PlainCount;
};

// Nova Scotia Schedule 11, tuition and education amounts: the
// unused amounts of earlier years and this year's tuition and education
// amounts claimed up to what the other Nova Scotia credits leave of the
// taxable income (NS428 line 58560), the transfer to a spouse or parent (line
// 59200) and the amount carried forward.
class TaxData_NS_Sch11 : public ProvNumberedSchedule11Form<TaxData_NS_Sch11, NSSch11Kinds>
{
public:
    static constexpr int kType = FORM_NS_SCH11;
    TaxData_NS_Sch11();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
