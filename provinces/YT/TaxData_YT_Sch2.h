#pragma once
#include "ProvSchedule2.h"

// Yukon Schedule 2, amounts transferred from the spouse or common-law partner:
// the spouse's unused age, caregiver, pension, disability and
// tuition amounts less the spouse's adjusted taxable income (line 59120),
// worked by ProvSchedule2. Its result, over the days this return covers, is
// YT428 line 58640.
class TaxData_YT_Sch2 : public ProvSchedule2<TaxData_YT_Sch2>
{
public:
    static constexpr int kType = FORM_YT_SCH2;
    TaxData_YT_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Lines 2 and 3 come from the federal Schedule 2 after the couple exchange,
    // not with the facts.
    void takeFacts(const ProvSpouseExchange::Schedule2Facts& facts, const TaxData_Sch2*);
    void takeAfterExchange(const TaxData_Sch2* sch2);
    // Line 2, the caregiver amount, as it stands.
    double furtherAmounts() { return fld_5904; }
    void clearFurtherAmounts() { fld_5904 = 0.0; }
    void writeAmounts(NetfileLines& out);

    ProvField::Check fld_overwrite_5902;  // keep the age amount typed on line 1
    ProvField::Input<59020> fld_5902;     // line 1, spouse's age amount
    ProvField::Input<59040> fld_5904;     // line 2, caregiver amount for children under 18
    ProvField::Input<59050> fld_5905;     // line 3, pension income amount
    ProvField::Input<59070> fld_5907;     // line 4, disability amount
    ProvField::Input<59090> fld_5909;     // line 5, tuition designated by the spouse
    ProvField::Work<> fld_SubTotal;       // line 6
    ProvField::Work<> fld_SpF26000;       // the spouse's Yukon tax on taxable income, worked for line 7
    ProvField::Plain<> fld_SpTaxInc;      // line 7, the spouse's taxable income as the schedule takes it
    ProvField::Plain<> fld_SpF58040;      // line 8, spouse's YT428 line 58040
    ProvField::Plain<> fld_SpLine24;      // line 9, spouse's YT428 line 24
    ProvField::Plain<> fld_SpF58560;      // line 10, spouse's YT428 line 58560
    ProvField::Work<> fld_b4F59120;       // line 11
    ProvField::Calc<59120> fld_59120;     // line 12, spouse's adjusted taxable income
    ProvField::Work<> fld_result;         // line 13, to YT428 line 58640

    // The template's lines and facts by this schedule's names.
    CFloatField& fld_1 = fld_5902;
    CFloatField& fld_2 = fld_5905;
    CFloatField& fld_3 = fld_5907;
    CFloatField& fld_4 = fld_5909;
    CFloatField& fld_5 = fld_SubTotal;
    bool& m_canClaimSch2 = m_facts.canClaim;
    bool& m_spouseAge18 = m_facts.spouse18OrOver;
};
