#pragma once
#include "ProvSchedule2.h"

// Alberta Schedule 2, amounts transferred from the spouse or common-law partner:
// the spouse's unused age, pension and disability amounts less
// the spouse's adjusted taxable income, worked by ProvSchedule2. Its result,
// over the days this return covers, is AB428 line 58640.
class TaxData_AB_Sch2 : public ProvSchedule2<TaxData_AB_Sch2>
{
public:
    static constexpr int kType = FORM_AB_SCH2;
    TaxData_AB_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Check fld_bclaimageamount_notused;  // kept in the file, read by nothing
    ProvField::Check fld_overwrite_5902;           // keep the age amount typed on line 1
    ProvField::Input<59020> fld_1;                 // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;                 // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;                 // line 3, spouse's disability amount
    ProvField::Work<> fld_4;                       // no tuition is transferred: always 0, not stored
    ProvField::Calc<5, 0> fld_5;                   // line 4
    ProvField::Work<> fld_SpF26000;                // spouse's taxable income (line 5, left)
    ProvField::Plain<> fld_SpTaxInc;               // line 5
    ProvField::Plain<> fld_SpF58040;               // line 6
    ProvField::Plain<> fld_SpLine24;               // line 7
    ProvField::Plain<> fld_SpF58560;               // line 8
    ProvField::Work<> fld_b4F59120;                // line 9
    ProvField::Calc<59120> fld_59120;              // line 10, spouse's adjusted taxable income
    ProvField::Work<> fld_result;                  // line 11

    // The template's facts by this schedule's names.
    bool& m_canClaim = m_facts.canClaim;
    bool& m_spouseNotUnder18 = m_facts.spouse18OrOver;
};
