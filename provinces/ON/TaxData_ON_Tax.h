#pragma once
#include "CreditWorksheets.h"
#include "OntarioFigures.h"
#include "Prov428Form.h"
#include "ProvCreditWorksheets.h"
#include "ProvFieldKinds.h"
#include "ProvReturnFacts.h"
#include "TaxDataForm.h"

// Form ON428, Ontario tax and credits (form type 24): Part A tax on taxable
// income, Part B non-refundable credits, Part C Ontario tax with surtax,
// dividend credit, minimum tax, tax reduction, foreign tax credit, low-income
// and food-donation credits, and the Ontario health premium.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the
// calculation steps in this order: CalculateBeforeOntS11, CalculateLine81(true),
// CalculateLine81(false), CalculateForeignTaxCredit, CalculateB4HealthPremium,
// CalculateTax (TaxData_ON_Tax_Calc.cpp).
class TaxData_ON_Tax : public Prov428PartA<>
{
public:
    static constexpr int kType = 24;
    TaxData_ON_Tax();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeOntS11();
    void CalculateLine81(bool first);
    double getAmountForfld_t2036_4c() const { return m_t2036BaseTax; }
    void CalculateForeignTaxCredit();
    void CalculateB4HealthPremium();
    void CalculateTax();
    // Ontario health premium on a premium income.
    static double healthPremium(double income);

    // ---- Part A (Prov428PartA): lines stored under names of ON428's own ----
    ProvField::Work<>& fld_base_inc = fld_basic_inc;  // line 3, threshold of the bracket
    ProvField::Rate<>& fld_tax_rate = fld_rate;       // line 5

    // ---- Part B, non-refundable credits ----
    ProvField::Check fld_bclaimspouseamount;
    ProvField::Input<58040> fld_5804;
    ProvField::Input<58080> fld_AgeAmount;
    CWSAgeAmtData fld_5808;
    ProvField::Work<> fld_SpouseBaseAmt;  // line 11, not stored
    ProvField::Plain<> fld_Spouse236FromT1;  // line 12
    ProvField::Input<58120> fld_5812;
    ProvField::Work<> fld_dep_base_amt;  // line 14
    ProvField::Work<> fld_Dep236FromT1;  // line 15
    ProvField::Input<58160> fld_5816;
    CWSDepAmtData fld_5816_dep;
    ProvField::Input<58185> fld_5819;
    CWSInfirmDepAmtData fld_5819_dep[4];
    ProvField::Work<> fld_after_58185;  // line 18
    ProvField::Input<58240, 3> fld_5824;
    ProvField::Plain<> fld_5824_rc269;
    ProvField::Input<58280, 3> fld_5828;
    ProvField::Input<58300, 3> fld_5832;
    ProvField::Input<58305, 3> fld_5829;
    ProvField::Calc<58330> fld_5833;
    DataWSAdoptionExpense fld_ws58330;
    ProvField::Work<> fld_after_5833;   // line 24
    ProvField::Work<> fld_b4_58360;     // line 25
    ProvField::Work<> fld_b4_58360_1;   // line 26
    ProvField::Input<58360> fld_5836;
    ProvField::Plain<> fld_ws5836_2;
    ProvField::Plain<> fld_ws5836_4;
    ProvField::Plain<> fld_ws5836_5;
    ProvField::Plain<> fld_b4_58440;  // line 28
    ProvField::Input<58440> fld_DisabilityAmt;
    CWSDisabilityAmtData fld_5844;
    ProvField::Input<58480> fld_5848;
    CWSDisabilityTransferAmtData fld_5848_dep[5];
    ProvField::Plain<> fld_after_58480;  // line 31
    ProvField::Input<58520> fld_5852;
    ProvField::Input<58560> fld_5856;
    ProvField::Input<58640> fld_5864;
    ProvField::Work<> fld_b4_med;  // line 35
    ProvField::Input<58689> fld_5868;
    CFloatField fld_ws_5868{true, 0.0, 0, false, 0, 0, 65590};
    CFloatField fld_ws_5868_1{true, 0.0, 0, false, 0, 0, 65590};
    CFloatField fld_ws_5868_2{true, 0.0, 0, false, 0, 0, 65590};
    CFloatField fld_ws_5868_3{true, 0.0, 0, false, 0, 0, 65590};
    CFloatField fld_ws_5868_4{true, 0.0, 0, false, 0, 0, 65590};
    ProvField::Work<> fld_F23600;       // line 37
    ProvField::Work<> fld_3PcntF23600;  // line 39
    ProvField::Plain<> fld_after_5868;  // line 40
    ProvField::Work<> fld_b4_5872;      // line 41
    ProvField::Input<58729> fld_5872;
    CWSMedicalExpAdjustmentData fld_5872_dep1{OntarioFigures::kMedOtherDepThreshold, OntarioFigures::kCredits.medicalRate,
                                              OntarioFigures::kMedOtherDepMaxClaim};
    CWSMedicalExpAdjustmentData fld_5872_dep2{OntarioFigures::kMedOtherDepThreshold, OntarioFigures::kCredits.medicalRate,
                                              OntarioFigures::kMedOtherDepMaxClaim};
    CWSMedicalExpAdjustmentData fld_5872_dep3{OntarioFigures::kMedOtherDepThreshold, OntarioFigures::kCredits.medicalRate,
                                              OntarioFigures::kMedOtherDepMaxClaim};
    ProvField::Calc<58769> fld_5876;
    ProvField::Calc<58800> fld_5880;
    ProvField::Calc<58840> fld_5884;
    ProvField::Plain<> fld_345FromS9;
    ProvField::Work<> fld_credit_345FromS9;
    ProvField::Plain<> fld_347FromS9;
    ProvField::Work<> fld_credit_347FromS9;
    ProvField::Calc<58969> fld_5896;
    ProvField::Calc<61500> fld_6150;

    // ---- Part C, Ontario tax ----
    ProvField::Work<> fld_tax_calc_line8;   // line 51
    ProvField::Work<> fld_nonref_credit_1;  // line 52
    ProvField::Work<> fld_b4_61510;         // line 53
    ProvField::Input<61510, 3> fld_61510;   // line 54, split-income tax (T1206)
    ProvField::Work<> fld_after_61510;      // line 55
    ProvField::Work<> fld_b4_61520;         // line 56
    ProvField::Input<61520, 3> fld_61520;   // line 57, dividend tax credit
    CWSDividendTaxCreditData fld_ws_6152;
    ProvField::Work<> fld_temp48;           // line 58
    ProvField::Work<> fld_427FromS1;
    ProvField::Work<> fld_temp49;           // line 59
    ProvField::Calc<61540, 3> fld_6154;     // line 60
    ProvField::Work<> fld_after_6154;       // line 61
    CPercentField fld_t2203_on_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_on_53;
    ProvField::Plain<> fld_t2203_line58335836;
    ProvField::Plain<> fld_t2203_line58335836_credit;
    CPercentField fld_t2203_not_on_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_line_tmp28;
    ProvField::Plain<> fld_t2203_line_tmp29;
    ProvField::Plain<> fld_t2203_line_splitinc_tax;
    ProvField::Plain<> fld_t2203_line_adjontax;
    ProvField::Work<> fld_after_61540_1;  // line 62
    ProvField::Work<> fld_after_61540_2;  // line 63
    ProvField::Work<> fld_Line49;         // line 64
    ProvField::Work<> fld_ForSurtax;      // line 65
    ProvField::Work<> fld_SurTax_1;       // line 66
    ProvField::Work<> fld_SurTax_2;       // line 67
    ProvField::Work<> fld_SurTax_Total;   // line 68
    ProvField::Plain<> fld_t2203_SurTax_Total;
    ProvField::Work<> fld_after_SurTax;   // line 69
    ProvField::Plain<> fld_61520_1;       // line 70
    ProvField::Work<> fld_after_6152;     // line 71
    ProvField::Plain<> fld_Line95FromT691;
    ProvField::Plain<> fld_TaxFromT691;   // line 72
    ProvField::Work<> fld_after_TaxFromT691;  // line 73
    ProvField::Work<> fld_basic_reduction;    // line 74
    ProvField::Check fld_6269_overwrite;
    ProvField::Input<60969> fld_NumOfDepChildren;
    ProvField::Work<> fld_DepChildren_Deduction;  // line 75
    ProvField::Check fld_6097_overwrite;
    ProvField::Input<60970> fld_NumOfDisabledDep;
    ProvField::Work<> fld_DisabledDep_Deduction;  // line 76
    ProvField::Work<> fld_Temp64;                 // line 77
    ProvField::Work<> fld_Temp65;                 // line 78
    ProvField::Work<> fld_AfterT691_1;            // line 79
    ProvField::Work<> fld_reduction_claimed;      // line 80
    ProvField::Work<> fld_tax_after_reduction;    // line 81
    ProvField::Plain<> fld_CreditFromT2036;       // line 82
    ProvField::Work<> fld_after_CreditFromT2036;  // line 83
    ProvField::Plain<> fld_b4_62140;              // line 84
    ProvField::Input<62140, 3> fld_62140;         // line 85, ON428-A
    ProvField::Work<> fld_after_CreditFrom428A;   // line 86
    ProvField::Check fld_ws_bF6098Qualified;
    ProvField::Input<62150> fld_62150;
    ProvField::Work<> fld_FoodCredit;        // line 87
    ProvField::Work<> fld_after_FoodCredit;  // line 88
    ProvField::Work<> fld_ohp;               // line 89
    ProvField::Work<> fld_ontax;             // line 90

    // ---- health premium chart ----
    ProvField::Work<65866> fld_inc_260;
    ProvField::Work<65859> fld_inc200_250;
    ProvField::Work<65859> fld_inc200_250_1;
    ProvField::Work<65859> fld_inc200_250_hp;
    ProvField::Work<65859> fld_inc360_385;
    ProvField::Work<65859> fld_inc360_385_1;
    ProvField::Work<65859> fld_inc360_385_2;
    ProvField::Work<65859> fld_inc360_385_hp;
    ProvField::Work<65859> fld_inc480_486;
    ProvField::Work<65859> fld_inc480_486_1;
    ProvField::Work<65859> fld_inc480_486_2;
    ProvField::Work<65859> fld_inc480_486_hp;
    ProvField::Work<65859> fld_inc720_726;
    ProvField::Work<65859> fld_inc720_726_1;
    ProvField::Work<65859> fld_inc720_726_2;
    ProvField::Work<65859> fld_inc720_726_hp;
    ProvField::Work<65859> fld_inc2000_2006;
    ProvField::Work<65859> fld_inc2000_2006_1;
    ProvField::Work<65859> fld_inc2000_2006_2;
    ProvField::Work<65859> fld_inc2000_2006_hp;
    // The bands of a fixed premium: the income and the premium when the income
    // falls in the band, else 0. Worked each pass, never stored.
    ProvField::Work<kNeverStoredVersion> fld_inc0_200;
    ProvField::Work<kNeverStoredVersion> fld_inc0_200_hp;
    ProvField::Work<kNeverStoredVersion> fld_inc250_360;
    ProvField::Work<kNeverStoredVersion> fld_inc250_360_hp;
    ProvField::Work<kNeverStoredVersion> fld_inc385_480;
    ProvField::Work<kNeverStoredVersion> fld_inc385_480_hp;
    ProvField::Work<kNeverStoredVersion> fld_inc486_720;
    ProvField::Work<kNeverStoredVersion> fld_inc486_720_hp;
    ProvField::Work<kNeverStoredVersion> fld_inc726_2000;
    ProvField::Work<kNeverStoredVersion> fld_inc726_2000_hp;
    ProvField::Work<kNeverStoredVersion> fld_inc2006_up;
    ProvField::Work<kNeverStoredVersion> fld_inc2006_up_hp;

    // ---- set by the manager before each calculation, not stored ----
    ProvReturnFacts m_facts;
    double m_splitIncomeForOHP = 0.0;  // split income added to the premium income

private:
    void registerFields();
    void calculateAMT();
    void calculateOHP();
    bool inOntario() const;
    int checkCaregiverQualified(std::list<CString>& messages, const int* ids, int count) const;

    double m_t2036BaseTax = 0.0;  // tax after surtax and reduction, before the dividend credit (first pass)
};
