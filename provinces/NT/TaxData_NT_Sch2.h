#pragma once
#include "ProvSchedule2.h"

// Schedule NT(S2), territorial amounts transferred from the spouse or
// common-law partner; its lines are worked by ProvSchedule2.
// Its result, over the days this return covers, is NT428 line 58640.
class TaxData_NT_Sch2 : public ProvSchedule2<TaxData_NT_Sch2>
{
public:
    static constexpr int kType = FORM_NT_SCH2;
    TaxData_NT_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Check fld_overwrite_5902;   // keep the age amount typed on line 1
    ProvField::Input<59020> fld_1;         // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;         // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;         // line 3, spouse's disability amount
    ProvField::Input<59090> fld_4;         // line 4, tuition designated by the spouse
    ProvField::Work<> fld_5;               // line 5
    ProvField::Work<> fld_SpF26000;        // spouse's NT428 line 8 (line 6, left)
    ProvField::Plain<> fld_SpTaxInc;       // line 6, spouse's taxable income
    ProvField::Plain<> fld_SpF58040;       // line 7
    ProvField::Plain<> fld_SpLine23;       // line 8
    ProvField::Plain<> fld_SpF58560;       // line 9
    ProvField::Work<> fld_b4F59120;        // line 10
    ProvField::Calc<59120> fld_59120;      // line 11, spouse's adjusted taxable income
    ProvField::Work<> fld_result;          // line 12, to NT428 line 58640

    // Line 8 by the shared schedule's name, the age amount by this form's own.
    CFloatField& fld_SpLine24 = fld_SpLine23;
    double& m_dSpouseAgeAmount = m_spouseAgeAmount;
};
