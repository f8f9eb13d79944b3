#pragma once
#include "ProvSchedule2.h"

// Schedule PE(S2), Prince Edward Island amounts transferred from the spouse or
// common-law partner: the spouse's unused age, pension,
// disability and tuition amounts less the spouse's adjusted taxable income,
// worked by ProvSchedule2. The manager puts the result, over the days of the
// return, on PE428 line 58640.
class TaxData_PE_Sch2 : public ProvSchedule2<TaxData_PE_Sch2>
{
public:
    static constexpr int kType = FORM_PE_SCH2;
    TaxData_PE_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The facts with the federal Schedule 2's age and disability amounts; line 2 stays.
    void takeFacts(const ProvSpouseExchange::Schedule2Facts& facts, const TaxData_Sch2* sch2);
    // The couple status is the schedule's own, not the 428's.
    void follow428(bool) {}
    void workSpouseAmounts();

    ProvField::Check fld_bSpouseNotResidentInPEI;
    ProvField::Check fld_bclaimageamount_notused;  // kept in the stream only
    ProvField::Check fld_overwrite_5902;   // line 1 entered by the user
    ProvField::Input<59020> fld_1;         // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;         // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_5907;      // line 3, spouse's disability amount
    ProvField::Input<59090> fld_4;         // line 4, tuition designated by the spouse
    ProvField::Calc<5, 0> fld_5;           // line 5
    ProvField::Work<> fld_SpF26000;        // spouse's tax on taxable income by the brackets
    ProvField::Plain<6> fld_6;             // line 6, spouse's taxable income for the schedule
    ProvField::Plain<> fld_SpF58040;       // line 7, spouse's basic personal amount
    ProvField::Plain<> fld_SpLine24;       // line 8, spouse's CPP, QPP and EI amounts
    ProvField::Plain<> fld_SpF58560;       // line 9, spouse's tuition amount
    ProvField::Work<> fld_b4F59120;        // line 10
    ProvField::Calc<59120> fld_59120;      // line 11, spouse's adjusted taxable income
    ProvField::Work<> fld_result;          // line 12

    // Set with the facts before each calculation, not stored: the federal
    // Schedule 2 lines 35200 and 35700.
    double fedAgeAmount = 0.0;
    double fedDisabilityAmount = 0.0;

    // The template's lines and facts by this schedule's names.
    CFloatField& fld_3 = fld_5907;
    CFloatField& fld_SpTaxInc = fld_6;
    bool& bCanClaim = m_facts.canClaim;
    bool& bSpouseAge18 = m_facts.spouse18OrOver;
    double& fedPensionAmount = m_facts.line2;  // federal Schedule 2 line 35500
    double& spouseAgeAmount = m_spouseAgeAmount;
};
