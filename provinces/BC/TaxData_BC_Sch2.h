#pragma once
#include "ProvSchedule2.h"

// BC Schedule 2, provincial amounts transferred from the spouse or common-law
// partner: the spouse's unused age, pension, disability and
// tuition amounts less the spouse's adjusted taxable income, worked by
// ProvSchedule2. The manager puts the result, over the days of the return, on
// BC428 line 58640.
class TaxData_BC_Sch2 : public ProvSchedule2<TaxData_BC_Sch2>
{
public:
    static constexpr int kType = FORM_BC_SCH2;
    TaxData_BC_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Line 1 follows this schedule's own couple status, not the 428's.
    void follow428(bool) {}

    ProvField::Check fld_overwrite_5902;   // line 1 entered by the user
    ProvField::Input<59020> fld_5902;      // line 1, spouse's age amount
    CFloatField& fld_1 = fld_5902;         // line 1 by the template's name
    ProvField::Input<59050> fld_2;         // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;         // line 3, spouse's disability amount
    ProvField::Input<59090> fld_4;         // line 4, tuition designated by the spouse
    CFloatField fld_5{false, 0.0, 5, true, 0, 0, 65536};  // line 5
    ProvField::Work<> fld_SpF26000;        // spouse's tax on taxable income by the brackets
    ProvField::Plain<> fld_SpTaxInc;       // line 6, spouse's taxable income for the schedule
    ProvField::Plain<> fld_SpF58040;       // line 7, spouse's basic personal amount
    ProvField::Plain<> fld_SpLine24;       // line 8, spouse's CPP, EI and adoption amounts
    ProvField::Plain<> fld_SpF58560;       // line 9, spouse's tuition amount
    ProvField::Work<> fld_b4F59120;        // line 10
    ProvField::Calc<59120> fld_59120;      // line 11, spouse's adjusted taxable income
    ProvField::Work<> fld_result;          // line 12

    // The template's facts by this schedule's names.
    bool& m_canClaim = m_facts.canClaim;
    bool& m_spouseNotUnder18 = m_facts.spouse18OrOver;
};
