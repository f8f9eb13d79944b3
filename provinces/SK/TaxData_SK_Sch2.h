#pragma once
#include "ProvSchedule2.h"

// Saskatchewan Schedule 2, amounts transferred from the spouse or common-law
// partner: the spouse's unused amounts for dependent children,
// age, senior supplement, pension income and disability, less the spouse's
// adjusted taxable income, worked by ProvSchedule2 (no tuition is
// transferred). Its result goes to SK428 line 58640. In a return prepared
// alone the spouse's amounts are typed; in a couple's return they come from
// the spouse's SK428.
class TaxData_SK_Sch2 : public ProvSchedule2<TaxData_SK_Sch2>
{
public:
    static constexpr int kType = FORM_SK_SCH2;
    TaxData_SK_Sch2();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The couple status is the schedule's own, not the 428's.
    void follow428(bool) {}
    void clearTypedAmounts();
    // Lines 1 and 3: the amount for dependent children as it stands, the senior supplement.
    double furtherAmounts();
    void clearFurtherAmounts() { ProvField::setZero({&fld_5901, &fld_5903}); }
    void writeAmounts(NetfileLines& out);

    ProvField::Input<59010> fld_5901;               // line 1, spouse's amount for dependent children
    ProvField::Check fld_bclaimageamount_notused;
    ProvField::Check fld_overwrite_5902;
    ProvField::Input<59020> fld_5902;               // line 2, spouse's age amount
    ProvField::Check fld_overwrite_5903;
    ProvField::Input<59030> fld_5903;               // line 3, senior supplementary amount
    ProvField::Input<59050> fld_5905;               // line 4, pension income amount
    ProvField::Input<59070> fld_5907;               // line 5, disability amount
    ProvField::Calc<7, 0> fld_7;                    // line 6
    ProvField::Calc<0, 0> fld_SpF26000;             // spouse's Saskatchewan tax on taxable income
    ProvField::Plain<> fld_SpTaxInc;                // line 7, spouse's taxable income for the schedule
    ProvField::Plain<> fld_SpF58040;                // line 8
    ProvField::Plain<> fld_SpLine24;                // line 9, spouse's SK428 line 30
    ProvField::Plain<> fld_SpF58560;                // line 10
    ProvField::Calc<0, 0> fld_b4F59120;             // line 11
    ProvField::Calc<59120> fld_59120;               // line 12, spouse's adjusted taxable income
    ProvField::Calc<0, 0> fld_result;               // line 13
    ProvField::Work<> fld_4;                        // no tuition is transferred: always 0, not stored

    // The template's lines and facts by this schedule's names.
    CFloatField& fld_1 = fld_5902;
    CFloatField& fld_2 = fld_5905;
    CFloatField& fld_3 = fld_5907;
    CFloatField& fld_5 = fld_7;
    bool& m_bCanClaimSch2 = m_facts.canClaim;
    bool& m_bSpouse65OrOlder = m_facts.spouse65OrOver;
    bool& m_bSpouse18OrOlder = m_facts.spouse18OrOver;
};
