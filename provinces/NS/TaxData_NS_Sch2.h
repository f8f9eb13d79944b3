#pragma once
#include "ProvSchedule2.h"

// Nova Scotia Schedule 2, amounts transferred from the spouse or common-law
// partner; its lines are worked by ProvSchedule2. Its result
// goes to NS428 line 58640.
class TaxData_NS_Sch2 : public ProvSchedule2<TaxData_NS_Sch2>
{
public:
    static constexpr int kType = FORM_NS_SCH2;
    TaxData_NS_Sch2();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Check fld_bclaimageamount_notused;  // kept with the form, read by no line
    ProvField::Check fld_overwrite_5902;
    ProvField::Input<59020> fld_1;       // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;       // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;       // line 3, spouse's disability amount
    ProvField::Input<59090> fld_4;       // line 4, spouse's tuition amount transferred
    ProvField::Calc<5, 0> fld_5;         // line 5
    ProvField::Calc<0, 0> fld_SpF26000;  // spouse's taxable income
    ProvField::Plain<6> fld_6;           // line 6, spouse's taxable income for the schedule
    ProvField::Plain<> fld_SpF58040;     // spouse's NS428 line 58040
    ProvField::Plain<> fld_SpLine24;     // spouse's NS428 lines 58240 to 58305
    ProvField::Plain<> fld_SpF58560;     // spouse's NS428 line 58560
    ProvField::Calc<0, 0> fld_b4F59120;
    ProvField::Calc<59120> fld_59120;    // spouse's adjusted taxable income
    ProvField::Calc<0, 0> fld_result;    // to NS428 line 58640

    // Line 6 by the shared schedule's name, the facts by this form's own.
    CFloatField& fld_SpTaxInc = fld_6;
    ProvSpouseExchange::Schedule2Facts& m_spouse = m_facts;
};
