#pragma once
#include "ProvSchedule2.h"

// NL Schedule 2, provincial amounts transferred from the spouse or common-law
// partner; its lines are worked by ProvSchedule2.
class TaxData_NL_Sch2 : public ProvSchedule2<TaxData_NL_Sch2>
{
public:
    static constexpr int kType = FORM_NL_SCH2;
    TaxData_NL_Sch2();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Check fld_overwrite_5902;   // line 1 entered by the user
    ProvField::Input<59020> fld_1;         // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;         // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;         // line 3, spouse's disability amount
    ProvField::Input<59090> fld_4;         // line 4, tuition designated by the spouse
    ProvField::Calc<5, 0> fld_5;           // line 5
    ProvField::Work<> fld_SpF26000;        // spouse's tax on taxable income by the brackets
    ProvField::Plain<> fld_SpTaxInc;       // line 6, spouse's taxable income for the schedule
    ProvField::Plain<> fld_SpF58040;       // line 7, spouse's basic personal amount
    ProvField::Plain<> fld_SpLine24;       // line 8, spouse's NL428 line 35
    ProvField::Plain<> fld_SpF58560;       // line 9, spouse's tuition amount
    ProvField::Work<> fld_b4F59120;        // line 10
    ProvField::Calc<59120> fld_59120;      // line 11, spouse's adjusted taxable income
    ProvField::Work<> fld_result;          // line 12

    // The spouse's age amount as worked out from the T1 (m_spouseAgeAmount).
    double& computedAgeAmount = m_spouseAgeAmount;
};
