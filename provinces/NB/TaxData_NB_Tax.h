#pragma once
#include "NewBrunswickFigures.h"
#include "Prov428Form.h"
#include "ProvFamilyIncome.h"

// The lines NB428 stores as kinds of its own.
struct NB428Kinds : Prov428Kinds
{
    using CppRc269 = ProvField::Input<0, 0, 65922>;
    using CppEnhanced = ProvField::Input<5829, 3>;
    using Disability = ProvField::Input<5844>;
    using NetIncome = ProvField::Plain<>;
    using MedicalExcess = ProvField::Plain<>;
};

// Form NB428, New Brunswick tax: Parts A and B as every 428
// (Prov428Form) with the volunteer amounts of its own, Part C New Brunswick tax after the dividend
// credit, minimum tax, foreign tax credit, low-income tax reduction and the
// political, labour-sponsored and small business investor credits.
//
// The manager fills the inputs (the T1's lines, m_facts and the two flags) and
// calls the steps in this order: CalculateBeforeS11, CalculateBeforeForeignTaxCredit,
// CalculateBeforeT1258, CalculateTax (TaxData_NB_Tax_Calc.cpp).
class TaxData_NB_Tax : public Prov428Form<NB428Kinds>,
                       public ProvFamilyIncome::Chart<ProvField::Work<>, ProvField::Work<>, ProvField::Work<>>
{
public:
    static constexpr int kType = FORM_NB428;
    TaxData_NB_Tax();

    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    int CalculateBeforeS11();
    int CalculateBeforeForeignTaxCredit();
    // The basic provincial tax each T2036 works its credit from (line 65).
    double getAmountForfld_t2036_4c() const { return fld_after_AMT; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_infirmdep_amount + fld_caregiver; }
    int CalculateBeforeT1258();
    int CalculateTax();

    // The low-income tax reduction is a couple's choice of who claims it; a
    // person without a spouse at the end of the year always claims it.
    bool claimIsChosen() const { return m_facts.hasSpouse; }
    // Line 68 counts for a person with a spouse (or widowed in the year) who
    // does not claim the reduction and is not bankrupt.
    bool takesSpouseReduction() const;
    // Line 68 is typed, not filled by the couple's exchange.
    bool spouseReductionIsTyped() const { return takesSpouseReduction() && !isCoupledReturn(); }

    // ---- Part B, the lines of NB428's own ----
    ProvField::Input<58200> fld_infirmdep_amount;  // line 17
    CWSInfirmDepAmtData fld_5820_dep[3];
    ProvField::Work<> fld_after_58200;        // line 18
    ProvField::Check fld_ws_b58315;
    ProvField::Input<58315, 3> fld_58315;     // line 23, volunteer firefighters
    ProvField::Check fld_ws_b58316;
    ProvField::Input<58316, 3> fld_58316;     // line 24, search and rescue volunteers
    ProvField::Work<> fld_after_58316;        // line 25
    ProvField::Work<> fld_b4_58360_1;         // line 27
    ProvField::Input<58400> fld_caregiver;    // line 29
    CWSInfirmDepAmtData fld_5840_dep[3];
    ProvField::Plain<> fld_after_58400;       // line 30
    ProvField::Plain<> fld_after_58480;       // line 33
    // Lines stored under names of NB428's own.
    ProvField::Input<58600>& fld_58600 = fld_5860;        // line 36
    ProvField::Work<>& fld_345FromS9_credit = fld_345S9_credit;  // line 50
    ProvField::Work<>& fld_347FromS9_credit = fld_347S9_credit;  // line 51

    // ---- Part C, New Brunswick tax: lines 54 to 65 the common ones
    // (Prov428Form), line 55 the split-income tax, 60 the dividend tax credit,
    // 61 the minimum tax carryover, with lines of its own ----
    ProvField::Work<>& fld_tax_taxincome = fld_before_6151;  // line 54
    ProvField::Work<>& fld_nonref_credit = fld_6150_1;       // line 57
    ProvField::Work<> fld_before_6152;        // line 58
    ProvField::Work<> fld_before_6152_1;      // line 59
    ProvField::Plain<>& fld_F427FromS1 = fld_427FromS1;      // federal minimum tax carryover (line 40427)
    ProvField::Work<>& fld_prov_minimumtax = fld_minimum_tax;  // line 64
    CPercentField fld_t2203_nb_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_nb_49;
    CPercentField fld_t2203_not_nb_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_fromT2036;         // line 66, provincial foreign tax credit
    ProvField::Work<> fld_after_T2036;        // line 67
    ProvField::Check fld_bClaimLowIncCredit;  // claims the low-income tax reduction
    ProvField::Input<61560, 3> fld_6156;      // line 68, spouse's unused reduction
    ProvField::Work<> fld_after_6156;         // line 69
    // Lines 70 to 75, the adjusted family income: the chart's lines (ProvFamilyIncome),
    // the spouse's lines 72 and 74 working lines.
    ProvField::Work<> fld_after_6156_forprint;     // line 76
    ProvField::Calc<61570> fld_6157;          // line 77
    ProvField::Calc<61580> fld_6158;          // line 78
    ProvField::Calc<61590> fld_6159;          // line 79
    ProvField::Work<> fld_after_6159;         // line 80
    ProvField::Work<> fld_adjusted_family_income_1;  // line 81
    ProvField::Work<> fld_b4_lowinc_rate;     // line 83
    ProvField::Work<> fld_b4_lowinc_reduction;  // line 85
    ProvField::Work<> fld_lowinc_reduction;   // line 86
    ProvField::Work<> fld_before_6155;        // line 87
    ProvField::Work<> fld_b4_unused_lowinccredit_A;  // line 88
    ProvField::Work<> fld_b4_unused_lowinccredit_B;  // line 89
    ProvField::Work<> fld_unused_lowinccredit;  // line 90, offered to the spouse
    ProvField::Input<61550> fld_6155;         // line 91, political contributions
    ProvField::Work<> fld_polcredit;          // line 92
    ProvField::Work<> fld_before_6167;        // line 93
    ProvField::Input<61670, 3> fld_6167;      // line 94, labour-sponsored fund credit
    ProvField::Work<> fld_after_6167;         // line 95
    ProvField::Plain<> fld_fromT1258;         // line 96, small business investor credit
    ProvField::Work<> fld_nbtax;              // line 97, New Brunswick tax

    // Lines 82 and 84, worked afresh on every pass and never stored.
    ProvField::Work<kNeverStoredVersion> fld_lowinc_baseamt;
    ProvField::Rate<kNeverStoredVersion> fld_lowinc_rate;

    // ---- set by the manager before each calculation, not stored ----
    bool m_widowed = false;                   // widowed in the year
    bool m_eligibleDependantClaimed = false;  // T1 line 30400 claimed

private:
    void registerFields();
    bool inNewBrunswick() const;
    double m_eligibleDependantWorksheet = 0.0;  // line 16 before the period share
};
