#pragma once
#include "ProvSchedule2.h"

// Manitoba Schedule 2, amounts transferred from the spouse or common-law
// partner: the spouse's Manitoba age, pension, disability and
// tuition amounts less the spouse's adjusted taxable income, worked by
// ProvSchedule2. The result goes to MB428 line 58640.
class TaxData_MB_Sch2 : public ProvSchedule2<TaxData_MB_Sch2>
{
public:
    static constexpr int kType = FORM_MB_SCH2;
    TaxData_MB_Sch2();
    void getPageTabs(PageTabs& tabs) override;

    // Line 1 stays as the spouse's Manitoba return gave it; the couple status
    // is the return's own, not the 428's.
    bool keepsLine1() const { return m_bFromPartner; }
    void follow428(bool) {}

    ProvField::Check fld_bclaimageamount_notused;  // kept in the stream, never used
    ProvField::Check fld_overwrite_5902;    // keep the age amount entered on line 1
    ProvField::Input<59020> fld_1;          // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;          // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;          // line 3, spouse's disability amount
    ProvField::Input<59090> fld_4;          // line 4, tuition designated by the spouse
    ProvField::Calc<5> fld_5;               // line 5
    ProvField::Work<> fld_SpF26000;         // spouse's taxable income
    ProvField::Plain<6> fld_6;              // line 6, spouse's taxable income for this schedule
    CFloatField& fld_SpTaxInc = fld_6;      // line 6 by the template's name
    ProvField::Plain<> fld_SpF58040;        // line 7, spouse's MB428 line 58040
    ProvField::Plain<> fld_SpLine24;        // line 8, spouse's MB428 line 28
    ProvField::Plain<> fld_SpF58560;        // line 9, spouse's MB428 line 58560
    ProvField::Work<> fld_b4F59120;         // line 10
    ProvField::Calc<59120> fld_59120;       // line 11, spouse's adjusted taxable income
    ProvField::Work<> fld_result;           // line 12, to MB428 line 58640

    // The template's facts by this schedule's names.
    bool& m_bCanClaim = m_facts.canClaim;
    bool& m_bSpouseAge18 = m_facts.spouse18OrOver;
    double& m_dSpouseAgeAmount = m_spouseAgeAmount;
    // The spouse's Manitoba return gave lines 1 to 3 and 7 to 9 in this pass;
    // otherwise line 1 is worked from the spouse's net income and the others
    // are as entered.
    bool m_bFromPartner = false;
};
