#pragma once
#include "ProvSchedule2.h"

// Nunavut Schedule 2, territorial amounts transferred from the spouse or
// common-law partner: the spouse's young children, age, pension,
// disability and tuition amounts less the spouse's adjusted taxable income,
// worked by ProvSchedule2. The result goes to NU428 line 58640.
class TaxData_NU_Sch2 : public ProvSchedule2<TaxData_NU_Sch2>
{
public:
    static constexpr int kType = FORM_NU_SCH2;
    TaxData_NU_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The couple status is the schedule's own, not the 428's.
    void follow428(bool) {}
    // Line 2 typed below 0 counts as 0.
    void workSpouseAmounts();
    // Line 1, the young child amount, is the schedule's own.
    double furtherAmounts();
    void clearFurtherAmounts() { fld_5900 = 0.0; }
    void writeAmounts(NetfileLines& out);

    ProvField::Input<59000> fld_5900;              // line 1, spouse's young child amount
    ProvField::Check fld_bclaimageamount_notused;  // kept in the stream, never used
    ProvField::Check fld_overwrite_5902;           // keep the age amount typed on line 2
    ProvField::Input<59020> fld_1;                 // line 2, spouse's age amount
    ProvField::Input<59050> fld_2;                 // line 3, spouse's pension income amount
    ProvField::Input<59070> fld_3;                 // line 4, spouse's disability amount
    ProvField::Input<59090> fld_4;                 // line 5, tuition designated by the spouse
    ProvField::Calc<5> fld_5;                      // line 6
    ProvField::Work<> fld_SpF26000;                // spouse's NU428 line 8 (tax on taxable income)
    ProvField::Work<> fld_SpTaxInc;                // line 7, spouse's taxable income for this schedule
    ProvField::Plain<> fld_SpF58040;               // line 8, spouse's NU428 line 58040
    ProvField::Plain<> fld_SpLine24;               // line 9, spouse's NU428 line 24
    ProvField::Plain<> fld_SpF58560;               // line 10, spouse's NU428 line 58560
    ProvField::Work<> fld_b4F59120;                // line 11
    ProvField::Calc<59120> fld_59120;              // line 12, spouse's adjusted taxable income
    ProvField::Work<> fld_result;                  // line 13, to NU428 line 58640

    // The template's facts by this schedule's names.
    bool& m_bCanClaim = m_facts.canClaim;
    bool& m_bSpouseAge18 = m_facts.spouse18OrOver;
    bool& m_bAgeAmountMayBeTyped = m_facts.ageAmountMayBeTyped;
    double& m_dSpouseAgeAmount = m_spouseAgeAmount;
    // Set by the manager before each calculation, not stored: in a couple's
    // return, the young child amount the spouse's return claims (line 1 is at
    // most that).
    double m_dSpouseYoungChildAmount = 0.0;
};
