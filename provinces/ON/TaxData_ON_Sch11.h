#pragma once
#include "ProvSchedule11.h"
#include "ProvSchedule2.h"

// Ontario Schedule 11, Ontario tuition and education amounts:
// the unused amounts of earlier years claimed up to what the other Ontario
// credits leave of the taxable income; the rest is carried forward. Its lines
// are worked by ProvUnusedSchedule11Form.
class TaxData_ON_Sch11 : public ProvUnusedSchedule11Form<TaxData_ON_Sch11>
{
public:
    static constexpr int kType = FORM_ON_SCH11;
    TaxData_ON_Sch11();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Plain<1> fld_1;    // line 1, unused amounts from the last assessment
    ProvField::Calc<7, 0> fld_7;  // line 2, taxable income (or ON428 line 8 / 5.05%)
    ProvField::Calc<8, 0> fld_8;  // line 3, ON428 line 31
    ProvField::Calc<9, 0> fld_9;  // line 4
    ProvField::Calc<10, 0> fld_10;  // line 5, claimed (ON428 line 58560)
    ProvField::Calc<14, 0> fld_14;  // line 6
    ProvField::Calc<15, 0> fld_15;  // line 7
    ProvField::Calc<16, 0> fld_16;  // line 8, carried forward
};

// Ontario Schedule 2, amounts transferred from the spouse or common-law partner:
// the spouse's unused age, pension and disability amounts less
// the spouse's adjusted taxable income, worked by ProvSchedule2. Its result goes
// to ON428 line 58640.
class TaxData_ON_Sch2 : public ProvSchedule2<TaxData_ON_Sch2>
{
public:
    static constexpr int kType = FORM_ON_SCH2;
    TaxData_ON_Sch2();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Line 10 is questioned with or without a claim.
    void Warning(std::list<CString>& warnings) override;

    ProvField::Check fld_overwrite_5902;
    ProvField::Input<59020> fld_1;         // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;         // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;         // line 3, spouse's disability amount
    ProvField::Work<> fld_4;               // no tuition is transferred: always 0, not stored
    ProvField::Calc<5, 0> fld_5;           // line 4
    ProvField::Calc<0, 0> fld_SpF26000;    // spouse's taxable income
    ProvField::Plain<6> fld_6;             // line 5, spouse's taxable income for the schedule
    ProvField::Plain<> fld_SpF58040;       // line 6
    ProvField::Plain<> fld_SpLine24;       // line 7
    ProvField::Plain<> fld_SpF58560;       // line 8
    ProvField::Calc<0, 0> fld_b4F59120;    // line 9
    ProvField::Calc<59120> fld_59120;      // line 10, spouse's adjusted taxable income
    ProvField::Calc<0, 0> fld_result;      // line 11

    // The template's names of line 5 and of its facts.
    ProvField::Plain<6>& fld_SpTaxInc = fld_6;
    bool& m_bCanClaim = m_facts.canClaim;
    bool& m_bSpouseNotUnder18 = m_facts.spouse18OrOver;
};
