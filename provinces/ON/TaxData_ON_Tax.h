#pragma once
#include "OntarioFigures.h"
#include "Prov428Form.h"

// The lines ON428 stores as kinds of its own.
struct ON428Kinds : Prov428Kinds
{
    using MedicalWorksheetLine = CFloatField;
    static CFloatField medicalWorksheetLine() { return CFloatField(true, 0.0, 0, false, 0, 0, 65590); }
    static constexpr int kTransferWorksheets = 5;
    using CarryoverBase = ProvField::Work<>;
};

// Form ON428, Ontario tax and credits: Part A tax on taxable
// income, Part B non-refundable credits, Part C Ontario tax with surtax,
// dividend credit, minimum tax, tax reduction, foreign tax credit, low-income
// and food-donation credits, and the Ontario health premium.
// Parts A and B are the common ones (Prov428Form), their lines stored under
// ON428's line-code names (the references below).
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the
// calculation steps in this order: CalculateBeforeOntS11, CalculateLine81(true),
// CalculateLine81(false), CalculateForeignTaxCredit, CalculateB4HealthPremium,
// CalculateTax (TaxData_ON_Tax_Calc.cpp).
class TaxData_ON_Tax : public Prov428Form<ON428Kinds>
{
public:
    static constexpr int kType = FORM_ON428;
    TaxData_ON_Tax();
    void getPageTabs(PageTabs& tabs) override;
    // Line 11, which page 1 shows.
    std::vector<const CField*> shownUnregisteredFields() const override { return {&fld_SpouseBaseAmt}; }

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeOntS11();
    void CalculateLine81(bool first);
    double getAmountForfld_t2036_4c() const { return m_t2036BaseTax; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_5819 + fld_5833; }
    void CalculateForeignTaxCredit();
    void CalculateB4HealthPremium();
    void CalculateTax();
    // Ontario health premium on a premium income.
    static double healthPremium(double income);

    // ---- Parts A and B, the common lines under ON428's names ----
    ProvField::Work<>& fld_base_inc = fld_basic_inc;           // line 3, threshold of the bracket
    ProvField::Rate<>& fld_tax_rate = fld_rate;                // line 5
    ProvField::Input<58040>& fld_5804 = fld_base_amount;       // line 9
    ProvField::Input<58080>& fld_AgeAmount = fld_age_amount;   // line 10
    ProvField::Work<>& fld_SpouseBaseAmt = fld_spouse_baseamt;  // line 11, not stored
    ProvField::Input<58120>& fld_5812 = fld_spouse_amount;     // line 13
    ProvField::Input<58160>& fld_5816 = fld_dep_amount;        // line 16
    ProvField::Input<58240, 3>& fld_5824 = fld_cpp_emp;
    ProvField::Plain<>& fld_5824_rc269 = fld_cpp_emp_rc269;
    ProvField::Input<58280, 3>& fld_5828 = fld_cpp_self;
    ProvField::Input<58300, 3>& fld_5832 = fld_ei;
    ProvField::Input<58360>& fld_5836 = fld_pension_inc;       // line 27
    ProvField::Input<58440>& fld_DisabilityAmt = fld_disability;  // line 29
    ProvField::Input<58480>& fld_5848 = fld_disability_transfer;  // line 30
    ProvField::Input<58520>& fld_5852 = fld_studentloan;
    ProvField::Input<58560>& fld_5856 = fld_tuition;
    ProvField::Input<58640>& fld_5864 = fld_spouse_transfer;
    ProvField::Input<58689>& fld_5868 = fld_medexpense;
    ProvField::Work<>& fld_b4_5872 = fld_before_5872;          // line 41
    ProvField::Work<>& fld_credit_345FromS9 = fld_345S9_credit;  // line 47
    ProvField::Work<>& fld_credit_347FromS9 = fld_347S9_credit;  // line 48

    // ---- Part B, the lines of ON428's own ----
    ProvField::Input<58185> fld_5819;
    CWSInfirmDepAmtData fld_5819_dep[4];
    ProvField::Work<> fld_after_58185;  // line 18
    ProvField::Calc<58330> fld_5833;
    DataWSAdoptionExpense fld_ws58330;
    ProvField::Work<> fld_after_5833;   // line 24
    ProvField::Work<> fld_b4_58360_1;   // line 26
    ProvField::Plain<> fld_ws5836_2;
    ProvField::Plain<> fld_ws5836_4;
    ProvField::Plain<> fld_ws5836_5;
    ProvField::Plain<> fld_b4_58440;  // line 28
    ProvField::Plain<> fld_after_58480;  // line 31

    // ---- Part C, Ontario tax ----
    ProvField::Work<> fld_tax_calc_line8;   // line 51
    ProvField::Work<> fld_nonref_credit_1;  // line 52
    ProvField::Work<> fld_b4_61510;         // line 53
    ProvField::Input<61510, 3>& fld_61510 = fld_6151;  // line 54, split-income tax (T1206)
    ProvField::Work<> fld_after_61510;      // line 55
    ProvField::Work<> fld_b4_61520;         // line 56
    ProvField::Input<61520, 3>& fld_61520 = fld_6152;  // line 57, dividend tax credit (worksheet fld_ws_6152)
    ProvField::Work<> fld_temp48;           // line 58
    ProvField::Work<> fld_temp49;           // line 59, on T1 line 40427 (fld_427FromS1)
    // Lines 60 and 61 are the common fld_6154 and fld_after_6154 (Prov428Form).
    CPercentField fld_t2203_on_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_on_53;
    CPercentField fld_t2203_not_on_percent{0.0, 0, false, 65536};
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
    double m_splitIncomeForOHP = 0.0;  // split income added to the premium income

private:
    void registerFields();
    void calculateAMT();
    void calculateOHP();
    bool inOntario() const;
    int checkCaregiverQualified(std::list<CString>& messages, const int* ids, int count) const;

    double m_t2036BaseTax = 0.0;  // tax after surtax and reduction, before the dividend credit (first pass)
};
