#pragma once
#include "ProvSchedule11.h"

// The lines Schedule NT(S11) stores as kinds of its own: the claim as working lines.
struct NTSch11Kinds : ProvSchedule11Kinds
{
    template <int>
    using Amount = ProvField::Work<>;
    template <int>
    using Given = ProvField::Work<>;
};

// Schedule NT(S11), Northwest Territories tuition and education amounts:
// this year's tuition from the federal Schedule 11 and the territory's
// education amounts by months of study; last year's unused amounts first, then
// this year's, claimed up to what the other NT428 credits leave of the taxable
// income (NT428 line 58560); the transfer and the amount carried forward.
class TaxData_NT_Sch11 : public ProvNumberedSchedule11Form<TaxData_NT_Sch11, NTSch11Kinds>
{
public:
    static constexpr int kType = FORM_NT_SCH11;
    TaxData_NT_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
