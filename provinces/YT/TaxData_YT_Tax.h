#pragma once
#include "Prov428Form.h"
#include "ProvRequest.h"

// The lines YT428 stores as kinds of its own.
struct YT428Kinds : Prov428Kinds
{
    using Disability = ProvField::Calc<58440>;
    using MedicalThreshold = ProvField::Work<>;
    using SplitIncomeTax = ProvField::Input<6151, 3>;  // filed as 61510
};

// Form YT428, Yukon tax and credits: Part A tax on taxable
// income (lines 1 to 8) as every 428 (Prov428Form), Part B non-refundable
// credits (lines 9 to 49, mostly the federal amounts of the return), Part C Yukon tax (lines 50 to 79) with
// the dividend, minimum tax, foreign tax, business investment, First Nations
// and political contribution credits. Line 79 goes to T1 line 42800.
//
// The form never looks at another form: the manager fills the inputs and the
// plain members, then calls the steps in this order: CalculateBeforeS11,
// CalculateBeforeForeignTaxCredit (which works line 61520 itself),
// CalculateBeforeF63860, CalculateTax (TaxData_YT_Tax_Calc.cpp).
class TaxData_YT_Tax : public Prov428Form<YT428Kinds>
{
public:
    static constexpr int kType = FORM_YT428;
    TaxData_YT_Tax();

    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    int CalculateBeforeS11();
    int CalculateBeforeForeignTaxCredit();
    int CalculateLine6152ByWorkSheet();
    // The Yukon tax each T2036 measures the territorial foreign tax credit against (line 59).
    double getAmountForfld_t2036_4c() const { return fld_after_AMT; }
    int CalculateBeforeF63860();
    int CalculatePoliticalCredit();
    int CalculateTax();
    bool inYukon() const;

    // ---- Part B, the lines of YT428's own ----
    CWSAgeAmtData& m_wsAge = fld_5808;                 // the T1's age worksheet, shown; not stored
    ProvField::Input<58170> fld_5814;                  // line 13, T1 line 30425
    ProvField::Input<58180> fld_5818;                  // line 14, T1 line 30450
    ProvField::Input<58189> fld_5825;                  // line 15, T1 line 30500
    ProvField::Plain<> fld_after_58189;                // line 16
    ProvField::Input<58310> fld_CanEmp_Amt;            // line 21, T1 line 31260
    ProvField::Input<58326> fld_58326;                 // line 22, children's arts amount (entered)
    ProvField::Input<58330> fld_Adoption_Exp;          // line 23, T1 line 31300
    DataWSAdoptionExpense fld_ws58330;                 // the T1's per-child amounts
    ProvField::Work<> fld_after_58330;                 // line 24
    ProvField::Check fld_5848_overwrite;               // keep the typed line 27
    ProvField::Input<58480>& fld_5848 = fld_disability_transfer;  // line 27, T1 line 31800
    ProvField::Work<> fld_after_58480;                 // line 28
    ProvField::Plain<> fld_b4_studentloan;             // line 29
    CWSMedicalExpAdjustmentData fld_5872_dep[3]{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};

    // ---- Part C, Yukon tax: lines 50 to 59 are the common ones (Prov428Form),
    // line 51 the split-income tax, 54 the dividend tax credit ----
    ProvField::Work<>& fld_taxable_income_tax_1 = fld_before_6151;  // line 50
    ProvField::Plain<>& fld_fromline427 = fld_427FromS1;           // line 55 amount, T1 line 40427
    ProvField::Plain<>& fld_fromline117T691 = fld_fromT691;        // line 58 amount, T691 line 14
    CPercentField fld_t2203_yt_percent{0.0, 0, false, 65536};  // income earned in Yukon: always 100
    ProvField::Plain<> fld_t2203_yt_53;
    CPercentField fld_t2203_not_yt_percent{0.0, 0, false, 65536};
    ProvField::Work<> fld_after_AMT_1;                 // line 60
    ProvField::Plain<> fld_foreign_taxcredit;          // line 61, the T2036 credits
    ProvField::Work<> fld_after_T2036;                 // line 62
    ProvField::Plain<63810> fld_63810;                 // line 63, certificate YBITC-1 (entered)
    ProvField::Plain<> fld_after_63810;                // line 64, unused credit of earlier years (entered)
    ProvField::Work<> fld_TotalBITC;                   // line 65
    ProvField::Work<> fld_Amt62;                       // line 66
    ProvField::Work<> fld_AmtBITC;                     // line 67
    ProvField::Work<> fld_TotalBITC_1;                 // line 68
    ProvField::Work<> fld_AmtBITC_1;                   // line 69
    ProvField::Work<> fld_UnusedBITC;                  // line 70
    ProvField::Plain<63811> fld_63811;                 // line 71, carried back to 2023 (allowed from the request)
    ProvField::Plain<63812> fld_63812;                 // line 72, to 2022
    ProvField::Plain<63813> fld_63813;                 // line 73, to 2021
    ProvField::Plain<> fld_b4_63860;                   // line 74
    ProvField::Calc<63860, 3> fld_63860;               // line 75, First Nations income tax credit
    ProvField::Work<> fld_after_63860;                 // line 76
    ProvField::Input<63850> fld_63850;                 // line 77, political contributions (entered)
    ProvField::Plain<> fld_polcredit_cal;              // line 78
    ProvField::Work<> fld_YT_tax;                      // line 79, to T1 line 42800
    // The carry-backs of lines 71 to 73 typed.
    ProvRequest fld_63811_request{fld_63811};
    ProvRequest fld_63812_request{fld_63812};
    ProvRequest fld_63813_request{fld_63813};

    // ---- set by the manager before each calculation, not stored ----
    double m_prorationDays = 0.0;    // the lesser of the days resident and the days counted for a bankruptcy
    double m_bankruptcyDays = 0.0;   // the days counted for a bankruptcy
    double m_daysInYear = 0.0;       // 366
    bool m_hasMaritalChange = false;
    bool m_hasSpouse = false;
    int m_age = -1;                  // -1: no valid birth date

private:
    void registerFields();
};
