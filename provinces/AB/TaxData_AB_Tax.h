#pragma once
#include "AlbertaFigures.h"
#include "FileVersions.h"
#include "Prov428Form.h"

// The lines AB428 stores as kinds of its own.
struct AB428Kinds : Prov428Kinds
{
    using BasicAmount = ProvField::Calc<58040>;
    using AgeAmount = ProvField::Calc<58080>;
    using SpouseBase = ProvField::Work<kNeverStoredVersion>;
    using SpouseNetIncome = ProvField::Work<>;
    using DependantNetIncome = ProvField::Plain<>;
    using DependantAmount = ProvField::Calc<58160>;
    using CppRc269 = ProvField::Work<>;
    using MedicalExpenses = ProvField::Calc<58689>;
    using MedicalThreshold = ProvField::Work<>;
    using MedicalClaim = ProvField::Input<58769>;
    using Gifts = ProvField::Work<>;
    static constexpr int kTransferWorksheets = 5;
    using CarryoverBase = ProvField::Work<>;
};

// Form AB428, Alberta tax and credits: Part A tax on taxable
// income, Part B non-refundable credits, Part C Alberta tax with the dividend,
// minimum tax carryover, foreign tax and political contribution credits and
// Alberta minimum tax.
// Parts A and B are the common ones (Prov428Form), their lines stored under
// AB428's line-code names (the references below). AB428's fld_5808 and
// fld_5844 are lines 10 and 30; the base's age and disability worksheets of
// those names it stores as fld_ws_5808 and fld_ws_5844.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the
// steps in this order: CalculateBeforeS11, CalculateLine39,
// CalculateBeforeMineralExplorationTaxCredit, CalculateLine48
// (TaxData_AB_Tax_Calc.cpp).
class TaxData_AB_Tax : public Prov428Form<AB428Kinds>
{
public:
    static constexpr int kType = FORM_AB428;
    TaxData_AB_Tax();

    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeS11();
    void CalculateLine39();
    void CalculateBeforeMineralExplorationTaxCredit();
    // The Alberta tax the T2036 part of each T2209 works from.
    double getAmountForfld_t2036_4c() const { return fld_6152 + fld_after_T691; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_5820 + fld_5833 + fld_5840; }
    void CalculateLine48();

    // ---- Part B, the common lines under AB428's names ----
    AB428Kinds::BasicAmount& fld_5804 = fld_base_amount;        // line 9
    AB428Kinds::AgeAmount& fld_5808 = fld_age_amount;           // line 10
    CWSAgeAmtData& fld_ws_5808 = Prov428Form::fld_5808;
    AB428Kinds::SpouseBase& fld_SpouseBaseAmt = fld_spouse_baseamt;  // line 11, never stored
    ProvField::Input<58120>& fld_5812 = fld_spouse_amount;      // line 13
    AB428Kinds::DependantNetIncome& fld_fDependantLine236 = fld_Dep236FromT1;  // line 15
    AB428Kinds::DependantAmount& fld_5816 = fld_dep_amount;     // line 16
    ProvField::Input<58240, 3>& fld_5824 = fld_cpp_emp;         // line 19
    AB428Kinds::CppRc269& fld_5824_rc269 = fld_cpp_emp_rc269;
    ProvField::Input<58280, 3>& fld_5828 = fld_cpp_self;        // line 20
    ProvField::Input<58300, 3>& fld_5832 = fld_ei;              // line 21
    ProvField::Input<58360>& fld_5836 = fld_pension_inc;        // line 27
    ProvField::Input<58440>& fld_5844 = fld_disability;         // line 30
    CWSDisabilityAmtData& fld_ws_5844 = Prov428Form::fld_5844;
    ProvField::Input<58480>& fld_5848 = fld_disability_transfer;  // line 31
    ProvField::Input<58520>& fld_5852 = fld_studentloan;        // line 33
    ProvField::Input<58560>& fld_5856 = fld_tuition;            // line 34
    ProvField::Input<58640>& fld_5864 = fld_spouse_transfer;    // line 35
    AB428Kinds::MedicalExpenses& fld_5868 = fld_medexpense;     // line 37
    AB428Kinds::MedicalThreshold& fld_5868_after = fld_after_5868;  // line 41
    ProvField::Work<>& fld_5872_before = fld_before_5872;       // line 42
    ProvField::Work<>& fld_345_credit = fld_345S9_credit;       // line 48
    ProvField::Work<>& fld_347_credit = fld_347S9_credit;       // line 49

    // ---- Part B, the lines of AB428's own ----
    CIntField fld_m_iDepIdx{-1, 0};                  // the eligible dependant (from 1); 0 none
    ProvField::Input<58200> fld_5820;                // line 17
    CWSInfirmDepAmtData fld_5820_dep[3];
    ProvField::Work<> fld_after_58200;               // line 18
    ProvField::Input<58330> fld_5833;                // line 23
    DataWSAdoptionExpense fld_ws58330;
    ProvField::Work<> fld_after_58330;               // line 24
    ProvField::Work<> fld_b4_58360_1;                // line 26
    ProvField::Plain<> fld_ws5836_2;
    ProvField::Plain<> fld_ws5836_4;
    ProvField::Plain<> fld_ws5836_5;
    ProvField::Input<58400> fld_5840;                // line 28
    CWSInfirmDepAmtData fld_5840_dep[3];
    ProvField::Work<> fld_after_58400;               // line 29
    ProvField::Work<> fld_after_58480;               // line 32

    // ---- Part C, Alberta tax: lines 52 to 61 are the common ones (Prov428Form),
    // line 53 the split-income tax, 56 the dividend tax credit ----
    ProvField::Work<>& fld_nonref_credit = fld_6150_1;  // line 55
    ProvField::Work<>& fld_AB_AMT = fld_minimum_tax;    // line 60
    ProvField::Work<>& fld_after_T691 = fld_after_AMT;  // line 61
    CPercentField fld_t2203_ab_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_ab_49;
    CPercentField fld_t2203_not_on_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_split_inc;
    ProvField::Plain<> fld_t2203_split_tax;
    ProvField::Plain<> fld_t2203_adjusted_inctax;
    ProvField::Plain<> fld_from_T2036;               // line 62
    ProvField::Work<> fld_after_T2036;               // line 63
    ProvField::Input<60030> fld_6003;                // line 64, political contributions
    ProvField::Work<> fld_polcredit;                 // line 65
    ProvField::Work<> fld_ABTax;                     // line 66, to T1 line 42800

    // ---- worked each calculation, never stored ----
    // The political contribution credit's working: tier start, contributions
    // above it, the tier's rate, their product, the credit below the tier and the credit.
    ProvField::Work<kNeverStoredVersion> fld_pol_tier_from;
    ProvField::Work<kNeverStoredVersion> fld_pol_above;
    ProvField::Rate<kNeverStoredVersion> fld_pol_rate;
    ProvField::Work<kNeverStoredVersion> fld_pol_above_credit;
    ProvField::Work<kNeverStoredVersion> fld_pol_credit_below;
    ProvField::Work<kNeverStoredVersion> fld_pol_credit;

private:
    void registerFields();
    void calculateEligibleDependant();
    void calculatePoliticalCredit();
    bool inAlberta() const;
};
