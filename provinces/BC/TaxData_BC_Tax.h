#pragma once
#include "BritishColumbiaFigures.h"
#include "Prov428Form.h"

// The lines BC428 stores as kinds of its own.
struct BC428Kinds : Prov428Kinds
{
    using SpouseBase = ProvField::Work<kNeverStoredVersion>;
    using MedicalThreshold = ProvField::Work<>;
    using DonationCredit = ProvField::Input<58969>;
    static constexpr int kTransferWorksheets = 5;
};

// Form BC428, British Columbia tax: Parts A and B as every 428
// (Prov428Form) with its caregiver, adoption, donation and food gift lines, Part C British Columbia tax after the dividend
// credit, minimum tax, foreign tax credit, tax reduction and the logging,
// political, employee investment and mining flow-through credits.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the steps
// in this order: CalculateBeforeS11, CalculateLine41, CalculateLine47,
// CalculateLine62, CalculateLine64 (TaxData_BC_Tax_Calc.cpp).
class TaxData_BC_Tax : public Prov428Form<BC428Kinds>
{
public:
    static constexpr int kType = FORM_BC428;
    TaxData_BC_Tax();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void getPageTabs(PageTabs& tabs) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    int CalculateBeforeS11();
    int CalculateLine41();
    int CalculateLine47();
    // The basic provincial tax each T2036 works its credit from (line 68).
    double getAmountForfld_t2036_4c() const { return fld_before_AMT; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_5817 + fld_5830 + fld_5845 + fld_adoption; }
    int CalculateLine62();
    int CalculateLine64();

    // ---- Part A, tax on taxable income ----
    ProvField::Work<>& fld_t1_260_again = fld_t1_260_1;  // line 2
    ProvField::Work<>& fld_total_tax = fld_tax_inc_tax;  // line 8

    // ---- Part B, non-refundable credits ----
    CWSAgeAmtData& m_wsAge = fld_5808;        // not stored: worked afresh every pass
    BC428Kinds::SpouseBase& fld_SpouseBaseAmt = fld_spouse_baseamt;  // line 18 ("fld_11_a"), not stored
    ProvField::Input<58175> fld_5817;         // line 24, caregiver amount
    CWSInfirmDepAmtData fld_5817_dep[4];      // the first may name the spouse
    ProvField::Work<> fld_after_58160;        // line 25
    ProvField::Work<> fld_after_58160_1;      // line 26
    ProvField::Input<58315> fld_5830;         // line 31, volunteer firefighters
    ProvField::Input<58316> fld_5845;         // line 32, search and rescue volunteers
    ProvField::Work<> fld_after_58305;        // line 33
    ProvField::Input<58330> fld_adoption;     // line 34
    DataWSAdoptionExpense fld_ws58330;
    ProvField::Plain<> fld_b4_58440;          // line 37
    ProvField::Plain<> fld_after_58480;       // line 40
    ProvField::Plain<> fld_Line16FromS9;      // eligible gifts of federal Schedule 9
    ProvField::Work<> fld_after5896;          // line 58
    ProvField::Check fld_bSpouseHasFarmingIncome;
    ProvField::Plain<> fld_5898a;             // entered: qualifying farmers' food gifts
    ProvField::Calc<58980> fld_5898;          // line 59

    // ---- Part C, British Columbia tax: lines 61 to 70 are the common ones
    // (Prov428Form), line 62 the split-income tax, 65 the dividend tax credit ----
    ProvField::Work<>& fld_total_tax_1 = fld_before_6151;  // line 61
    ProvField::Work<>& fld_6150_again = fld_6150_1;        // line 64
    ProvField::Work<>& fld_before_T2036 = fld_after_AMT;   // line 70
    CPercentField fld_t2203_bc_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_bc_53;
    CPercentField fld_t2203_not_on_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_foreign_taxcredit;  // line 71
    ProvField::Work<> fld_after_T2036;        // line 72
    ProvField::Work<> fld_basic_reduction;    // line 73
    ProvField::Work<> fld_NetInc4Reduction;   // line 74
    ProvField::Work<> fld_baseamt;            // line 75
    ProvField::Work<> fld_before_app_rate;    // line 76
    ProvField::Rate<kNeverStoredVersion> fld_reduction_rate;  // line 77, not stored
    ProvField::Work<> fld_before_tax_reduction;  // line 78
    ProvField::Work<> fld_tax_reduction;      // line 79
    ProvField::Work<> fld_tax_reduction_t2203;
    ProvField::Work<> fld_after_tax_reduction;  // line 80
    ProvField::Plain<> fld_logging_credit;    // line 81
    ProvField::Work<> fld_after_logging_credit;  // line 82
    ProvField::Input<60400> fld_6040;         // entered: political contributions
    // Political contribution worksheet, not stored.
    ProvField::Work<kNeverStoredVersion> fld_pol_threshold;
    ProvField::Work<kNeverStoredVersion> fld_pol_above;
    ProvField::Rate<kNeverStoredVersion> fld_pol_rate;
    ProvField::Work<kNeverStoredVersion> fld_pol_creditAbove;
    ProvField::Work<kNeverStoredVersion> fld_pol_creditBelow;
    ProvField::Work<kNeverStoredVersion> fld_pol_total;
    ProvField::Work<> fld_polcredit;          // line 84
    ProvField::Work<> fld_after_pol_credit;   // line 85
    ProvField::Input<60450, 3> fld_6045;      // line 86, ESOP credit
    ProvField::Input<60470, 3> fld_6047;      // line 87, EVCC credit
    ProvField::Work<> fld_emp_inv_credit;     // line 88
    ProvField::Work<> fld_after_emp_inv_credit;  // line 89
    ProvField::Input<68810, 3> fld_6881;      // line 90, mining flow-through (T1231)
    ProvField::Work<> fld_bc_tax;             // line 91

private:
    void registerFields();
    bool inBritishColumbia() const;
    void CalculateLine58175ByWorkSheet();
    void CalculateAdoptionAmount();
    void CalculateDonation58969();
    void CalculatePoliticalCreditByWorkSheet();
    int checkCaregiversInfirm(std::list<CString>& messages, const int* ids, int count) const;
};
