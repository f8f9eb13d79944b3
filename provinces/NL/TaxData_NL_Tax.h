#pragma once
#include "NewfoundlandLabradorFigures.h"
#include "Prov428Form.h"
#include "ProvFamilyIncome.h"

// The lines NL428 stores as kinds of its own (most under their line numbers).
struct NL428Kinds : Prov428Kinds
{
    using IncomeAgain = ProvField::Calc<2, 0>;
    using Excess = ProvField::Calc<4, 0>;
    using ExcessTax = ProvField::Calc<6, 0>;
    using TaxOnIncome = ProvField::Calc<8, 0>;
    using BasicAmount = ProvField::Calc<58040>;
    using CppEmployed = ProvField::Calc<58240, 3>;
    using CppSelf = ProvField::Calc<58280, 3>;
    using NetIncome = ProvField::Plain<>;
    using MedicalThreshold = ProvField::Plain<26>;
    using MedicalExcess = ProvField::Plain<27>;
    using CreditRate = ProvField::Rate<65536, 31>;
    using DonationLow = ProvField::Calc<33, 0>;
    using DonationHigh = ProvField::Calc<34, 0>;
    using TaxAgain = ProvField::Calc<37, 0>;
    using TaxWithSplitIncome = ProvField::Calc<39, 0>;
    using CreditsAgain = ProvField::Calc<40, 0>;
    using DividendCredit = ProvField::Calc<61520, 3>;
    using CreditsAgainstTax = ProvField::Calc<48, 0>;
};

// Form NL428, Newfoundland and Labrador tax: Parts A and B as
// every 428 (Prov428Form) with the child care and adoption amounts, Part C Newfoundland and
// Labrador tax after the split-income tax, dividend credit, minimum tax,
// foreign tax credit, the political, direct equity, resort property and
// venture capital credits and the low-income tax reduction.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the steps
// in this order: CalculateBeforeS11, CalculateBeforeForeignTaxCredit,
// CalculateBeforeDirectEquityCredit, CalculateTax (TaxData_NL_Tax_Calc.cpp).
class TaxData_NL_Tax : public Prov428Form<NL428Kinds>, public ProvFamilyIncome::Chart<>
{
public:
    static constexpr int kType = FORM_NL428;
    TaxData_NL_Tax();

    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    int CalculateBeforeS11();
    int CalculateBeforeForeignTaxCredit();
    // The basic provincial tax each T2036 works its credit from (line 72).
    double getAmountForfld_t2036_4c() const { return fld_AfterMinTax; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const
    {
        return fld_infirmdep_amount + fld_5830 + fld_58316 + fld_58320 + fld_adoption_exp + fld_caregiver;
    }
    int CalculateBeforeDirectEquityCredit();
    int CalculateTax();

    // Lines stored under their line numbers.
    NL428Kinds::IncomeAgain& fld_2 = fld_t1_260_1;
    NL428Kinds::Excess& fld_4 = fld_margin_inc;
    NL428Kinds::ExcessTax& fld_6 = fld_margin_tax;
    NL428Kinds::TaxOnIncome& fld_8 = fld_tax_inc_tax;
    NL428Kinds::MedicalThreshold& fld_26 = fld_after_5868;  // line 52
    NL428Kinds::MedicalExcess& fld_27 = fld_before_5872;    // line 53
    NL428Kinds::CreditRate& fld_31 = fld_nonref_rate;       // line 57
    NL428Kinds::DonationLow& fld_33 = fld_345S9_credit;   // line 59
    NL428Kinds::DonationHigh& fld_34 = fld_347S9_credit;  // line 60
    NL428Kinds::DonationCredit& fld_35 = fld_5896;            // line 61
    CWSAgeAmtData& m_wsAge = fld_5808;  // not stored: worked afresh every pass

    // ---- Part B, the lines of NL428's own ----
    ProvField::Input<58200> fld_infirmdep_amount;  // line 24
    CWSInfirmDepAmtData fld_5820_dep[3];
    ProvField::Work<> fld_after_58200;    // line 25
    ProvField::Work<> fld_after_58200_1;  // line 26
    ProvField::Calc<58315> fld_5830;         // line 31, volunteer firefighters
    ProvField::Calc<58316> fld_58316;        // line 32, search and rescue volunteers
    ProvField::Input<58320> fld_58320;       // line 33, child care amount
    ProvField::Input<58330> fld_adoption_exp;  // line 34
    DataWSAdoptionExpense fld_ws58330;
    ProvField::Work<> fld_after_58330;  // line 35
    ProvField::Input<58400> fld_caregiver;    // line 38
    CWSInfirmDepAmtData fld_5840_dep[3];
    ProvField::Work<> fld_after_58400;        // line 39
    ProvField::Work<> fld_after_58480;        // line 42

    // ---- Part C, Newfoundland and Labrador tax: lines 63 to 72 are the common
    // ones (Prov428Form), line 64 the split-income tax, 67 the dividend tax credit ----
    NL428Kinds::TaxAgain& fld_37 = fld_before_6151;             // line 63
    NL428Kinds::TaxWithSplitIncome& fld_39 = fld_after_6151;    // line 65
    NL428Kinds::CreditsAgain& fld_40 = fld_6150_1;              // line 66
    ProvField::Plain<> fld_120T1;             // T1 line 12000
    ProvField::Plain<> fld_180T1;             // worksheet D1 line 12010
    ProvField::Plain<> fld_6152_temp3;        // kept in the stream only
    ProvField::Plain<> fld_6152_temp5;
    ProvField::Plain<> fld_6152_temp6;
    NL428Kinds::CreditsAgainstTax& fld_48 = fld_after_6154;     // line 69
    ProvField::Work<>& fld_AfterMinTax = fld_after_AMT;         // line 72
    CPercentField fld_t2203_nl_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_nl_51;
    CPercentField fld_t2203_not_nl_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_foreign_taxcredit;  // line 73
    ProvField::Calc<55, 0> fld_55;           // line 74
    ProvField::Input<61750> fld_6175;         // line 75, political contributions
    ProvField::Work<> fld_polcredit;          // line 76
    ProvField::Calc<58, 0> fld_58;           // line 77
    ProvField::Plain<> fld_fromT1272;         // line 78
    ProvField::Work<> fld_fromT1272_after;    // line 79
    ProvField::Plain<> fld_fromT1297;         // line 80
    ProvField::Work<> fld_after_fromT1297;    // line 81
    ProvField::Input<61820, 3> fld_6190;      // line 82, venture capital credit
    ProvField::Plain<> fld_unused_vctc;       // line 83
    ProvField::Work<> fld_total_vctc;         // line 84
    ProvField::Work<> fld_after_vctc;         // line 85
    ProvField::Input<61860, 3> fld_6186;      // line 86, the spouse's unused reduction
    ProvField::Work<> fld_6186_after;         // line 87

    // Lines 88 to 93, the adjusted family income (column 1 the person, column 2
    // the spouse): the chart's lines (ProvFamilyIncome).

    // Low-income tax reduction.
    ProvField::Work<> fld_b4_61870;           // line 94
    ProvField::Check fld_bClaimLowIncCredit;
    ProvField::Calc<61870> fld_6187;          // line 95
    ProvField::Calc<61880> fld_6188;          // line 96
    ProvField::Calc<61890> fld_6189;          // line 97
    ProvField::Work<> fld_6189_after;         // line 98
    ProvField::Work<> fld_netfamilyincome;    // line 99
    ProvField::Work<> fld_temp_69;            // line 100
    ProvField::Work<> fld_temp_70;            // line 101
    ProvField::Rate<> fld_app_rate;           // line 102
    ProvField::Work<> fld_temp_72;            // line 103
    ProvField::Work<> fld_lowinc_reduction;   // line 104
    ProvField::Work<> fld_NL_tax;             // line 105, to T1 line 42800
    ProvField::Work<> fld_temp83;             // line 106
    ProvField::Work<> fld_temp84;             // line 107
    ProvField::Work<> fld_temp85;             // line 108, what the spouse can claim

    // ---- set by the manager before each calculation, not stored ----
    bool m_widowed = false;  // widowed in the year

private:
    void registerFields();
    bool inNewfoundlandLabrador() const;
    void CalculateLine6152ByWorkSheet();
    void CalculateLowIncomeReduction();
};
