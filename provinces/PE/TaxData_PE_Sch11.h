#pragma once
#include "ProvSchedule11.h"

// Schedule PE(S11), Prince Edward Island tuition and education amounts:
// the unused amounts of earlier years and this year's tuition and
// education amounts, claimed up to what the other PE428 credits leave of the
// taxable income (PE428 line 58560); the transfer to another person and the
// amount carried forward. Its lines are ProvNumberedSchedule11Form's.
class TaxData_PE_Sch11 : public ProvNumberedSchedule11Form<TaxData_PE_Sch11>
{
public:
    static constexpr int kType = FORM_PE_SCH11;
    TaxData_PE_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The months as worked (after box 32005 moved them), by their line numbers.
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    // Federal box 32005 (m_bTicked32005) under its earlier name.
    bool& bFedBox32005 = m_bTicked32005;
};
