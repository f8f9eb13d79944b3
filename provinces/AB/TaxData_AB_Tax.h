#pragma once
#include "AlbertaFigures.h"
#include "CreditWorksheets.h"
#include "ProvCreditWorksheets.h"
#include "Prov428Form.h"
#include "ProvFieldKinds.h"
#include "ProvReturnFacts.h"
#include "FileVersions.h"
#include "TaxDataForm.h"

// Form AB428, Alberta tax and credits (form type 45): Part A tax on taxable
// income, Part B non-refundable credits, Part C Alberta tax with the dividend,
// minimum tax carryover, foreign tax and political contribution credits and
// Alberta minimum tax.
// Part A is the common one (Prov428PartA); Part B is named by its line codes.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the
// steps in this order: CalculateBeforeS11, CalculateLine39,
// CalculateBeforeMineralExplorationTaxCredit, CalculateLine48
// (TaxData_AB_Tax_Calc.cpp).
class TaxData_AB_Tax : public Prov428PartA<>
{
public:
    static constexpr int kType = 45;
    TaxData_AB_Tax();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeS11();
    void CalculateLine39();
    void CalculateBeforeMineralExplorationTaxCredit();
    // The Alberta tax the T2036 part of each T2209 works from.
    double getAmountForfld_t2036_4c() const { return fld_6152 + fld_after_T691; }
    void CalculateLine48();

    // ---- Part B, non-refundable credits ----
    ProvField::Calc<58040> fld_5804;                 // line 9
    ProvField::Calc<58080> fld_5808;                 // line 10
    CWSAgeAmtData fld_ws_5808;
    ProvField::Work<> fld_Spouse236FromT1;           // line 12
    ProvField::Input<58120> fld_5812;                // line 13
    ProvField::Work<> fld_dep_base_amt;              // line 14
    ProvField::Plain<> fld_fDependantLine236;        // line 15
    ProvField::Calc<58160> fld_5816;                 // line 16
    CIntField fld_m_iDepIdx{-1, 0};                  // the eligible dependant (from 1); 0 none
    ProvField::Input<58200> fld_5820;                // line 17
    CWSInfirmDepAmtData fld_5820_dep[3];
    ProvField::Work<> fld_after_58200;               // line 18
    ProvField::Input<58240, 3> fld_5824;             // line 19
    ProvField::Work<> fld_5824_rc269;
    ProvField::Input<58280, 3> fld_5828;             // line 20
    ProvField::Input<58300, 3> fld_5832;             // line 21
    ProvField::Input<58305, 3> fld_5829;             // line 22
    ProvField::Input<58330> fld_5833;                // line 23
    DataWSAdoptionExpense fld_ws58330;
    ProvField::Work<> fld_after_58330;               // line 24
    ProvField::Work<> fld_b4_58360;                  // line 25
    ProvField::Work<> fld_b4_58360_1;                // line 26
    ProvField::Input<58360> fld_5836;                // line 27
    ProvField::Plain<> fld_ws5836_2;
    ProvField::Plain<> fld_ws5836_4;
    ProvField::Plain<> fld_ws5836_5;
    ProvField::Input<58400> fld_5840;                // line 28
    CWSInfirmDepAmtData fld_5840_dep[3];
    ProvField::Work<> fld_after_58400;               // line 29
    ProvField::Input<58440> fld_5844;                // line 30
    CWSDisabilityAmtData fld_ws_5844;
    ProvField::Input<58480> fld_5848;                // line 31
    CWSDisabilityTransferAmtData fld_5848_dep[5];
    ProvField::Work<> fld_after_58480;               // line 32
    ProvField::Input<58520> fld_5852;                // line 33
    ProvField::Input<58560> fld_5856;                // line 34
    ProvField::Input<58640> fld_5864;                // line 35
    ProvField::Work<> fld_b4_med;                    // line 36
    ProvField::Calc<58689> fld_5868;                 // line 37
    ProvField::Plain<> fld_ws_5868;
    ProvField::Plain<> fld_ws_5868_1;
    ProvField::Plain<> fld_ws_5868_2;
    ProvField::Plain<> fld_ws_5868_3;
    ProvField::Plain<> fld_ws_5868_4;
    ProvField::Work<> fld_F23600;                    // line 38
    ProvField::Work<> fld_3PcntF23600;               // line 40
    ProvField::Work<> fld_5868_after;                // line 41
    ProvField::Work<> fld_5872_before;               // line 42
    ProvField::Input<58729> fld_5872;                // line 43
    CWSMedicalExpAdjustmentData fld_5872_dep1{AlbertaFigures::kMedOtherDepThreshold, AlbertaFigures::kCredits.medicalRate,
                                              AlbertaFigures::kMedOtherDepMaxClaim};
    CWSMedicalExpAdjustmentData fld_5872_dep2{AlbertaFigures::kMedOtherDepThreshold, AlbertaFigures::kCredits.medicalRate,
                                              AlbertaFigures::kMedOtherDepMaxClaim};
    CWSMedicalExpAdjustmentData fld_5872_dep3{AlbertaFigures::kMedOtherDepThreshold, AlbertaFigures::kCredits.medicalRate,
                                              AlbertaFigures::kMedOtherDepMaxClaim};
    ProvField::Input<58769> fld_5876;                // line 44
    ProvField::Calc<58800> fld_5880;                 // line 45
    ProvField::Rate<> fld_nonref_rate;               // line 46
    ProvField::Calc<58840> fld_5884;                 // line 47
    ProvField::Work<> fld_345FromS9;                 // Schedule 9, first part
    ProvField::Work<> fld_345_credit;                // line 48
    ProvField::Work<> fld_347FromS9;                 // Schedule 9, the rest
    ProvField::Work<> fld_347_credit;                // line 49
    ProvField::Calc<58969> fld_5896;                 // line 50
    ProvField::Calc<61500> fld_6150;                 // line 51

    // ---- Part C, Alberta tax ----
    ProvField::Work<> fld_before_6151;               // line 52
    ProvField::Input<61510, 3> fld_6151;             // line 53, split-income tax (T1206)
    ProvField::Work<> fld_after_6151;                // line 54
    ProvField::Work<> fld_nonref_credit;             // line 55
    ProvField::Input<61520, 3> fld_6152;             // line 56, dividend tax credit
    CWSDividendTaxCreditData fld_ws_6152;
    ProvField::Work<> fld_427FromS1;                 // T1 line 40427
    ProvField::Calc<61540, 3> fld_6154;              // line 57
    ProvField::Work<> fld_after_6154;                // line 58
    ProvField::Work<> fld_before_AMT;                // line 59
    ProvField::Plain<> fld_fromT691;                 // T691 base
    ProvField::Work<> fld_AB_AMT;                    // line 60
    ProvField::Work<> fld_after_T691;                // line 61
    CPercentField fld_t2203_ab_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_ab_49;
    ProvField::Plain<> fld_t2203_line58335836;
    ProvField::Plain<> fld_t2203_line58335836_credit;
    ProvField::Plain<> fld_t2203_DivCredit;
    ProvField::Plain<> fld_t2203_after_DivCredit;
    CPercentField fld_t2203_not_on_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_line_tmp28;
    ProvField::Plain<> fld_t2203_line_tmp29;
    ProvField::Plain<> fld_t2203_split_inc;
    ProvField::Plain<> fld_t2203_split_tax;
    ProvField::Plain<> fld_t2203_adjusted_inctax;
    ProvField::Plain<> fld_from_T2036;               // line 62
    ProvField::Work<> fld_after_T2036;               // line 63
    ProvField::Input<60030> fld_6003;                // line 64, political contributions
    ProvField::Work<> fld_polcredit;                 // line 65
    ProvField::Work<> fld_ABTax;                     // line 66, to T1 line 42800

    // ---- worked each calculation, never stored ----
    ProvField::Work<kNeverStoredVersion> fld_SpouseBaseAmt;  // line 11
    // The political contribution credit's working: tier start, contributions
    // above it, the tier's rate, their product, the credit below the tier and the credit.
    ProvField::Work<kNeverStoredVersion> fld_pol_tier_from;
    ProvField::Work<kNeverStoredVersion> fld_pol_above;
    ProvField::Rate<kNeverStoredVersion> fld_pol_rate;
    ProvField::Work<kNeverStoredVersion> fld_pol_above_credit;
    ProvField::Work<kNeverStoredVersion> fld_pol_credit_below;
    ProvField::Work<kNeverStoredVersion> fld_pol_credit;

    // ---- set by the manager before each calculation, not stored ----
    ProvReturnFacts m_facts;
    bool m_spouseAmountApplies = false;  // Schedule 5 claims the spouse amount

private:
    void registerFields();
    void calculateEligibleDependant();
    void calculatePoliticalCredit();
    bool inAlberta() const;
};
