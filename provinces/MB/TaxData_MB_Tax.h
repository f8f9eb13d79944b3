#pragma once
#include "ManitobaFigures.h"
#include "Prov428Form.h"

// The lines MB428 stores as kinds of its own: Part A as plain amounts.
struct MB428Kinds : Prov428Kinds
{
    using TaxableIncome = ProvField::Plain<>;
    using IncomeAgain = ProvField::Plain<>;
    using Threshold = ProvField::Plain<>;
    using Excess = ProvField::Plain<>;
    using BracketRate = ProvField::PlainRate<>;
    using ExcessTax = ProvField::Plain<>;
    using TaxBelow = ProvField::Plain<>;
    using TaxOnIncome = ProvField::Plain<>;
    using BasicAmount = ProvField::Calc<58040>;
    using SpouseAmount = ProvField::Calc<58120>;
    using MedicalExcess = ProvField::Plain<>;
};

// Form MB428, Manitoba tax: Parts A and B as every 428
// (Prov428Form) with the amounts of its own, Part C Manitoba tax with the dividend, minimum tax,
// political contribution, labour-sponsored, foreign tax and investment credits.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the steps
// in this order (TaxData_MB_Tax_Calc.cpp): CalculateBeforeS11 (to line 35, before
// Manitoba Schedule 11), CalculateBeforeForeignTaxCredit (to line 72),
// CalculateBeforeMineralExplorationTaxCredit (line 74), then after each
// investment credit CalculateBeforeT1256_1, CalculateBeforeT1256_2,
// CalculateBeforeT1241 and CalculateTax (line 82).
class TaxData_MB_Tax : public Prov428Form<MB428Kinds>
{
public:
    static constexpr int kType = FORM_MB428;
    static constexpr int kDependantWorksheets = 3;
    TaxData_MB_Tax();
    void getPageTabs(PageTabs& tabs) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeS11();
    void CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_b4_T2036; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const
    {
        return fld_infirmdep_amount + fld_5830 + fld_5845 + fld_5839 + fld_5841 + fld_adoption + fld_caregiver;
    }
    void CalculateBeforeMineralExplorationTaxCredit();
    void CalculateBeforeT1256_1();
    void CalculateBeforeT1256_2();
    void CalculateBeforeT1241();
    void CalculateTax();
    // Line 69 on the contributions of line 61794.
    static double politicalContributionCredit(double contributions);

    // ---- Part B, the lines of MB428's own ----
    ProvField::Work<>& fld_spouse_base_amt = fld_spouse_baseamt;  // line 11
    ProvField::Input<58200> fld_infirmdep_amount;  // line 17
    CWSInfirmDepAmtData fld_5820_dep[kDependantWorksheets];
    ProvField::Work<> fld_after_58200;        // line 18
    ProvField::Input<58315> fld_5830;         // line 23, volunteer firefighters
    ProvField::Input<58316> fld_5845;         // line 24, search and rescue volunteers
    ProvField::Input<58325> fld_5839;         // line 25, fitness (entered)
    ProvField::Input<58326> fld_5841;         // line 26, children's arts (entered)
    ProvField::Input<58330> fld_adoption;     // line 27
    DataWSAdoptionExpense fld_ws58330;
    ProvField::Work<> fld_after_58330;        // line 28
    ProvField::Work<> fld_b4_58360_1;         // line 30
    ProvField::Input<58400> fld_caregiver;    // line 32
    // The caregiver worksheets work as the infirm dependant ones, on their own figures.
    CWSInfirmDepAmtData fld_5840_dep[kDependantWorksheets];
    ProvField::Work<> fld_b4_58440;           // line 33
    ProvField::Work<> fld_after_58480;        // line 36
    ProvField::Input<61470> fld_6147;         // line 41, MB428-A

    // ---- Part C, Manitoba tax: lines 58 to 67 are the common ones
    // (Prov428Form), line 59 the split-income tax, 62 the dividend tax credit ----
    ProvField::Work<>& fld_tax_beforecal = fld_before_6151;  // line 58
    ProvField::Work<>& fld_nonref_credit_1 = fld_6150_1;     // line 61
    ProvField::Plain<>& fld_Line427FromS1 = fld_427FromS1;   // T1 line 40427
    ProvField::Work<>& fld_after_t691 = fld_after_AMT;       // line 67
    CPercentField fld_t2203_mb_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_mb_54;       // multiple-jurisdiction lines, cleared by every calculation
    CPercentField fld_t2203_not_mb_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_before_6140;       // copy of line 67
    ProvField::Input<61794> fld_61794;        // line 68, political contributions (entered)
    ProvField::Plain<> fld_polcredit;         // line 69
    ProvField::Work<> fld_before_6080;        // line 70
    ProvField::Input<60800, 3> fld_60800;     // line 71, labour-sponsored funds (entered)
    ProvField::Work<> fld_b4_T2036;           // line 72
    ProvField::Plain<> fld_foreign_tax_credit;  // line 73
    ProvField::Work<> fld_b4_6083;            // line 74
    ProvField::Input<60830, 3> fld_60830;     // line 75, T1256
    ProvField::Work<> fld_b4_6085;            // line 76
    ProvField::Input<60850, 3> fld_60850;     // line 77, T1256-1
    ProvField::Plain<> fld_b4_60860;          // line 78
    ProvField::Input<60860, 3> fld_60860;     // line 79, T1256-2
    ProvField::Work<> fld_b4_6092;            // line 80
    ProvField::Input<60920, 3> fld_60920;     // line 81, T1241
    ProvField::Work<> fld_mb_tax;             // line 82, to T1 line 42800

    // ---- set by the manager before each calculation, not stored ----

private:
    void registerFields();
    bool inManitoba() const;
    int checkInfirm(std::list<CString>& messages, const int* ids) const;
    int checkCaregiver(std::list<CString>& messages, const int* ids) const;
    int checkInfirmAlsoCaregiver(std::list<CString>& messages, const int* infirm, const int* caregiver) const;
};
