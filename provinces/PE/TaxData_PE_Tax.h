#pragma once
#include "PrinceEdwardIslandFigures.h"
#include "Prov428Form.h"
#include "ProvFamilyIncome.h"

// The lines PE428 stores as kinds of its own.
struct PE428Kinds : Prov428Kinds
{
    using SpouseBase = ProvField::Work<kNeverStoredVersion>;
    using NetIncome = ProvField::Plain<>;
    using MedicalExcess = ProvField::Plain<>;
    using CreditBase = ProvField::Input<58800>;
    using MinimumTax = ProvField::Plain<>;
};

// Form PE428, Prince Edward Island tax: Parts A and B as every
// 428 (Prov428Form) with the young children, wellness and teacher amounts, Part C Prince Edward Island tax after
// the dividend credit, minimum tax, low-income tax reduction, foreign tax
// credit, political contribution and equity tax credits, and the volunteer
// firefighter tax credit.
//
// The manager fills the inputs (the T1's lines and the members below) and calls
// the steps in this order: CalculateBeforeS11 (lines 1 to 34),
// CalculateBeforeForeignTaxCredit (lines 35 to 88), CalculateTax (lines 89 to
// 101) (TaxData_PE_Tax_Calc.cpp).
class TaxData_PE_Tax : public Prov428Form<PE428Kinds>, public ProvFamilyIncome::Chart<>
{
public:
    static constexpr int kType = FORM_PE428;
    static constexpr int kChildRows = 5;
    static constexpr int kDependantWorksheets = 3;
    TaxData_PE_Tax();

    void getPageTabs(PageTabs& tabs) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    int CalculateBeforeS11();
    int CalculateBeforeForeignTaxCredit();
    int CalculateTax();
    // The tax each T2036 works its provincial credit from (line 88).
    double getAmountForfld_t2036_4c() const { return fld_before_T2036; }

    // ---- Part B, the lines of PE428's own; its worksheets under their own names ----
    CWSAgeAmtData& wsAgeAmt = fld_5808;
    CWSDepAmtData& wsDepAmt = fld_5816_dep;
    ProvField::Input<58200> fld_infirmdep_amount;  // line 17
    CWSInfirmDepAmtData wsInfirmDep[kDependantWorksheets];
    ProvField::Input<58229> fld_YoungChild_Month;  // line 18, months
    ProvField::Check fld_YoungChild_Month_overwrite;
    ProvField::Calc<58230> fld_YoungChild_Amount;  // line 18
    // Chart of young children under 6.
    struct ChildRow
    {
        CStringField name{0, "", 80, 65536};
        CStringField relation{0, "", 40, 65536};
        CDateField birthDate{0, 1};
        ProvField::Plain<> months;
    };
    ChildRow m_children[kChildRows];
    ProvField::Work<> fld_child_months_total;
    ProvField::Work<> fld_after_58230;        // line 19
    ProvField::Work<> fld_after_58305;        // line 24
    ProvField::Work<> fld_b4_58360_1;         // line 26
    ProvField::Input<58365> fld_58365;        // line 28, children's wellness tax credit
    ProvField::Input<58400> fld_caregiver;    // line 29
    CWSInfirmDepAmtData wsCaregiver[kDependantWorksheets];
    ProvField::Work<> fld_after_58400;        // line 30
    CWSDisabilityAmtData& wsDisability = fld_5844;
    CWSDisabilityTransferAmtData (&wsDisabilityTransfer)[kDependantWorksheets] = fld_5848_dep;
    ProvField::Input<58500> fld_5850;         // line 33, teacher school supply amount
    ProvField::Work<> fld_after_58500;        // line 34
    DataWS58600& ws58600 = fld_ws_58600;
    ProvField::Plain<>& fld_3PercentLine236_MedBase = fld_after_5868;  // line 44
    CWSMedicalExpAdjustmentData& wsMedExpAdj1 = fld_5872_dep1;
    CWSMedicalExpAdjustmentData& wsMedExpAdj2 = fld_5872_dep2;
    CWSMedicalExpAdjustmentData& wsMedExpAdj3 = fld_5872_dep3;
    ProvField::Work<>& fld_345S9Credit = fld_345S9_credit;
    ProvField::Work<>& fld_347S9Credit = fld_347S9_credit;

    // ---- Part C, Prince Edward Island tax: lines 55 to 65 the common ones
    // (Prov428Form), line 56 the split-income tax, 60 the dividend tax credit,
    // 61 the minimum tax carryover, with line 59 of its own ----
    ProvField::Work<> fld_b4_61520;           // line 59
    CPercentField fld_t2203_pe_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_pe_50;       // multiple-jurisdiction working lines, cleared
    CPercentField fld_t2203_not_pe_percent{0.0, 0, false, 65536};
    ProvField::Input<63360, 3> fld_6342;      // line 66, unused reduction from the spouse
    ProvField::Work<> fld_tax_b4_lowinccredit;  // line 67
    // Adjusted family income, lines 68 to 73, the person's column and the
    // spouse's: the chart's lines (ProvFamilyIncome).
    // Low-income tax reduction, lines 74 to 88.
    ProvField::Work<> fld_Line62;             // line 74
    ProvField::Check fld_bClaimLowIncCredit;
    ProvField::Calc<63370> fld_63370;         // line 75
    ProvField::Calc<63380> fld_63380;         // line 76
    ProvField::Calc<63390> fld_63390;         // line 77
    ProvField::Check fld_spouseinprison;
    ProvField::Calc<63400> fld_63400;         // line 78
    ProvField::Calc<63410> fld_63410;         // line 79
    ProvField::Input<60999> fld_6099;         // line 80, number of children
    ProvField::Check fld_6099_overwrite;
    ProvField::Work<> fld_6099_credit;        // line 80
    ProvField::Work<> fld_after_6099;         // line 81
    ProvField::Work<> fld_adjusted_family_inc_1;  // line 82
    ProvField::Work<> fld_after_lowinc_baseamt;   // line 84
    ProvField::Calc<63, 0> fld_63;            // line 86
    ProvField::Work<> fld_lowincome_tax_reduction;  // line 87
    ProvField::Work<> fld_before_T2036;       // line 88
    ProvField::Plain<> fld_foreign_taxcredit;  // line 89
    ProvField::Work<> fld_after_T2036;        // line 90
    ProvField::Input<63420> fld_6338;         // line 91, political contributions
    ProvField::Work<> fld_polcredit;          // line 92
    ProvField::Work<> fld_after_polcredit;    // line 93
    ProvField::Input<63500> fld_6350;         // line 94, equity tax credit
    ProvField::Plain<> fld_after_6350;        // line 95, unused equity tax credit of last year
    ProvField::Work<> fld_equit_taxcredit;    // line 96
    ProvField::Work<> fld_PE_tax;             // line 97
    ProvField::Check fld_bFireFighterCredit;
    ProvField::Calc<63510> fld_6351;          // line 98
    ProvField::Work<> fld_lowincome_tax_reduction_1;  // line 99
    ProvField::Work<> fld_tax_b4_lowinccredit_1;      // line 100
    ProvField::Work<> fld_unused_lowinccredit;        // line 101

    // ---- set by the manager before each calculation, not stored ----
    bool m_canClaimSpouse = false;
    bool m_spouse65OrOver = false;
    int m_bankruptMonths = 12;  // months of the year before a bankruptcy

private:
    void registerFields();
    bool inPrinceEdwardIsland() const;
    void CalculateSpouseAmount();
    void CalculateLine5820ByWorkSheet();
    void CalculateYoungChildren();
    void CalculateLine5840ByWorkSheet();
    void CalculateLowIncomeTaxReduction();
    void CalculatePoliticalCredit();
    int youngChildMonths() const;
};
