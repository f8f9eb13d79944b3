#pragma once
#include "NovaScotiaFigures.h"
#include "Prov428Form.h"
#include "ProvFamilyIncome.h"

// The lines NS428 stores as kinds of its own.
struct NS428Kinds : Prov428Kinds
{
    using BasicAmount = ProvField::Calc<58040>;
    using NetIncome = ProvField::Plain<>;
    using MedicalThreshold = ProvField::Work<>;
};

// Form NS428, Nova Scotia tax and credits: Parts A and B as
// every 428 (Prov428Form) with the province's income-tested supplements, Part C Nova Scotia tax with the dividend credit, minimum tax,
// foreign tax credit, low-income tax reduction, political, food bank, labour-
// sponsored, equity, innovation equity and venture equity credits and the age
// tax credit; and the chart of the children under 6.
//
// The manager fills the inputs (the T1's lines, m_facts and the members below)
// and calls the steps in this order (TaxData_NS_Tax_Calc.cpp):
// CalculateBeforeS11, CalculateBeforeForeignTaxCredit, CalculateBeforeEquityTaxCredit,
// CalculateBeforeInnoTaxCredit, CalculateBeforeVentureTaxCredit, CalculateTax.
class TaxData_NS_Tax : public Prov428Form<NS428Kinds>, public ProvFamilyIncome::Chart<>
{
public:
    static constexpr int kType = FORM_NS428;
    static constexpr int kChartRows = 6;
    TaxData_NS_Tax();

    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeS11();
    void CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_before_T2036; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_infirmdep_amount + fld_YoungChild_Amount + fld_caregiver; }
    void CalculateBeforeEquityTaxCredit();
    void CalculateBeforeInnoTaxCredit();
    void CalculateBeforeVentureTaxCredit();
    void CalculateTax();

    // The chart rows filled from the return's dependants under 6 in the year:
    // name, relationship, birthday and the months of the year under 6. Rows
    // beyond the children are cleared. Returns how many children it filled.
    int fillChartFromDependants();

    // Whether the person chooses to claim the low-income tax reduction: only
    // an eligible Nova Scotia resident with a spouse (for anyone else the
    // calculation decides).
    bool lowIncomeChoiceIsOpen() const;

    // ---- Part B, the lines of NS428's own ----
    ProvField::Input<58200> fld_infirmdep_amount;  // line 13
    CWSInfirmDepAmtData fld_5820_dep[3];
    CNumberField fld_YoungChild_Months{true, 0.0, 58229, false, 0, 1, 65536};
    ProvField::Check fld_YoungChild_Months_overwrite;
    ProvField::Calc<58230> fld_YoungChild_Amount;  // line 14
    ProvField::Work<> fld_after_58230;             // line 15
    ProvField::Work<> fld_after_58305;        // line 20
    ProvField::Input<58400> fld_caregiver;    // line 23
    CWSInfirmDepAmtData fld_5840_dep[3];
    ProvField::Work<> fld_after_58400;            // line 24
    ProvField::Work<> fld_after_58480;    // line 27
    ProvField::Work<> fld_after_58480_1;  // line 28
    ProvField::Work<> fld_after_58640;            // line 33

    // ---- Part C, Nova Scotia tax: lines 49 to 58 are the common ones
    // (Prov428Form), line 50 the split-income tax, 53 the dividend tax credit ----
    ProvField::Work<>& fld_nonref_credit_1 = fld_6150_1;  // line 52
    ProvField::Work<>& fld_before_T2036 = fld_after_AMT;  // line 58
    CPercentField fld_t2203_ns_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_ns_49;
    CPercentField fld_t2203_not_ns_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_foreign_taxcredit;  // line 59
    ProvField::Work<> fld_after_T2036;         // line 60
    ProvField::Plain<> fld_t2203_5248;
    ProvField::Plain<> fld_t2203_after_5248;

    // Adjusted family income, lines 61 to 66 (column 1 the person, 2 the
    // spouse): the chart's lines (ProvFamilyIncome).

    // Low-income tax reduction, lines 67 to 80
    ProvField::Work<> fld_temp60;  // line 67
    ProvField::Check fld_bClaimLowIncCredit;
    ProvField::Calc<61950> fld_6195;  // line 68
    ProvField::Calc<61970> fld_6197;  // line 69
    ProvField::Check fld_spouseinprison;
    ProvField::Calc<61990> fld_6199;  // line 70
    ProvField::Work<> fld_after_6199;  // line 71
    ProvField::Check fld_6099_overwrite;
    CNumberField fld_6099{true, 0.0, 60999, false, 0, 1, 65536};  // children counted
    ProvField::Work<> fld_6099_credit;  // line 72
    ProvField::Work<> fld_after_6099;   // line 73
    ProvField::Work<> fld_adjusted_family_income_1;  // line 74
    ProvField::Work<> fld_lowinc_baseamt;            // line 75
    ProvField::Calc<61, 0> fld_61;                   // line 76
    ProvField::Rate<> fld_lowinc_rate;               // line 77
    ProvField::Calc<63, 0> fld_63;                   // line 78
    ProvField::Work<> fld_lowincome_tax_reduction;   // line 79
    ProvField::Work<> fld_lowinc_reduction_after;    // line 80

    // Political contribution, food bank and labour-sponsored credits, lines 81 to 87
    ProvField::Input<62100> fld_Pol_Contribution;
    ProvField::Work<> fld_Pol_Credit;        // line 81
    ProvField::Work<> fld_Pol_Credit_After;  // line 82
    ProvField::Check fld_bSpouseHasFarmingIncome;
    ProvField::Input<62150> fld_6098;
    ProvField::Work<> fld_6098Credit;     // line 83
    ProvField::Work<> fld_b4_6238;        // line 84
    ProvField::Work<> fld_b4_6238_1;      // line 85
    ProvField::Plain<> fld_CostShares;
    ProvField::Input<62180, 3> fld_LSVC_Credit;  // line 86
    ProvField::Work<> fld_LSVC_Credit_After;     // line 87

    // Equity credits and the age tax credit, lines 88 to 95
    ProvField::Plain<> fld_Equity_Credit;  // line 88, T1285
    ProvField::Work<> fld_b4_T225;         // line 89
    ProvField::Plain<> fld_T225Credit;     // line 90, T225
    ProvField::Work<> fld_b4_T224;         // line 91
    ProvField::Plain<> fld_T224Credit;     // line 92, T224
    ProvField::Work<> fld_b4_AgeCredit;    // line 93
    ProvField::Work<> fld_AgeCredit;       // line 94
    ProvField::Work<> fld_NS_tax;          // line 95

    // Chart of the children under 6 (its total goes beside box 58229)
    struct ChartRow
    {
        CStringField name{0, "", 120, 65536};
        CStringField relation{0, "", 40, 65536};
        CDateField birthday{0, 1};
        ProvField::Plain<> months;
    };
    ChartRow fld_chart[kChartRows];
    ProvField::Work<> fld_month_total;

    // ---- set by the manager before each calculation, not stored ----
    bool m_widowed = false;
    bool m_eligibleDependant = false;  // line 30400 or 58160 claimed
    bool m_lowIncomeEligible = false;  // old enough, or with a spouse or a child
    double m_supplementIncome = 0.0;   // taxable income (with the post-bankruptcy income)
    double m_postBankruptNetIncome = 0.0;
    int m_bankruptMonths = 12;
    int m_childrenForReduction = 0;    // line 60999 unless overwritten
    // Lines 90 and 92 hold the claim of the return's T225 or T224 (read-only on
    // the page) rather than a typed amount.
    bool m_t225Claimed = false;
    bool m_t224Claimed = false;
    // Worked by line 58120: the spouse's base amount over the days in Canada.
    double m_spouseBaseAmount = 0.0;

private:
    void registerFields();
    bool inNovaScotia() const;
    double supplement(const NovaScotiaFigures::Supplement& s) const;
    void calculateLowIncomeReduction();
    void clearLowIncomeReduction();
};
