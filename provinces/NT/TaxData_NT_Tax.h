#pragma once
#include "FileVersions.h"
#include "NorthwestTerritoriesFigures.h"
#include "Prov428Form.h"

// The lines NT428 stores as kinds of its own.
struct NT428Kinds : Prov428Kinds
{
    using SpouseBase = ProvField::Work<kNeverStoredVersion>;
};

// Form NT428, Northwest Territories tax: Parts A and B as every
// 428 (Prov428Form) with its own worksheets for other dependants' medical
// expenses, Part C territorial tax after the
// split-income tax, dividend credit, minimum tax, foreign tax credit and
// political contribution credit.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the steps
// in this order: CalculateBeforeS11 (step 4), then CalculateBeforeForeignTaxCredit
// and CalculateTax (step 5) (TaxData_NT_Tax_Calc.cpp).
class TaxData_NT_Tax : public Prov428Form<NT428Kinds>
{
public:
    static constexpr int kType = FORM_NT428;
    TaxData_NT_Tax();

    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeS11();
    void CalculateBeforeForeignTaxCredit();
    // The territorial tax each T2036 works its credit from (line 61).
    double getAmountForfld_t2036_4c() const { return fld_before_T2036; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_infirmdep_amount + fld_caregiver; }
    void CalculateTax();

    // ---- Part B, the lines of NT428's own ----
    ProvField::Input<58200> fld_infirmdep_amount;     // line 17
    CWSInfirmDepAmtData fld_5820_dep[3];
    ProvField::Work<> fld_after_58160;                // line 18
    ProvField::Plain<> fld_after_58305;               // line 23
    ProvField::Work<> fld_b4_58360_1;                 // line 25
    ProvField::Input<58400> fld_caregiver;            // line 27
    CWSInfirmDepAmtData fld_5840_dep[3];
    ProvField::Plain<> fld_after_58400;               // line 28
    ProvField::Plain<> fld_after_58480;               // line 31
    CWSMedicalExpAdjustmentData fld_5872_dep[3] = {
        {NorthwestTerritoriesFigures::kMedOtherDepThreshold, NorthwestTerritoriesFigures::kCredits.medicalRate,
         NorthwestTerritoriesFigures::kMedOtherDepMaxClaim},
        {NorthwestTerritoriesFigures::kMedOtherDepThreshold, NorthwestTerritoriesFigures::kCredits.medicalRate,
         NorthwestTerritoriesFigures::kMedOtherDepMaxClaim},
        {NorthwestTerritoriesFigures::kMedOtherDepThreshold, NorthwestTerritoriesFigures::kCredits.medicalRate,
         NorthwestTerritoriesFigures::kMedOtherDepMaxClaim}};
    ProvField::Calc<58769>& fld_58769 = fld_5876;     // line 44, stored as fld_58769

    // ---- Part C, Northwest Territories tax: lines 52 to 61 are the common ones
    // (Prov428Form), line 56 the dividend tax credit ----
    ProvField::Work<>& fld_tax_inc_tax_1 = fld_before_6151;      // line 52
    ProvField::Input<61510, 3>& fld_61510 = fld_6151;            // line 53, split-income tax (T1206)
    ProvField::Work<>& fld_61500_1 = fld_6150_1;                 // line 55
    ProvField::Work<>& fld_before_T2036 = fld_after_AMT;         // line 61
    CPercentField fld_t2203_nt_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_nt_48;
    CPercentField fld_t2203_not_nt_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_foreign_taxcredit;         // line 62 (T2036)
    ProvField::Work<> fld_foreign_taxcredit_after;    // line 63
    ProvField::Input<62550> fld_6255;                 // line 64, political contributions
    ProvField::Work<> fld_polcredit;                  // line 65
    ProvField::Work<> fld_NT_tax;                     // line 66, to T1 line 42800

    // ---- worked each calculation, never stored ----

    // ---- set by the manager before each calculation, not stored ----

private:
    void registerFields();
    bool inTerritory() const;
};
