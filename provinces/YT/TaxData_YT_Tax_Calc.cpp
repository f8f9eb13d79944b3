// YT428's calculation steps, line by line as on the paper form.
#include "Prov428Credits.h"
#include "ProvPoliticalCredit.h"
#include "TaxData_YT_Tax.h"
#include "YukonFigures.h"
#include <algorithm>

using namespace YukonFigures;
using ProvField::atLeastZero;

bool TaxData_YT_Tax::inYukon() const { return getMainTaxProvince() == PROV_YT; }

// Part A, and the spouse amount only for a person with a spouse (or a change
// of status) who claims it on Schedule 5.
int TaxData_YT_Tax::CalculateBeforeS11()
{
    calculatePartA();                                              // lines 2 to 8
    if (!m_hasMaritalChange && !m_hasSpouse)
        fld_bclaimspouseamount = 0;
    if (!fld_bclaimspouseamount.isChecked())
        fld_spouse_amount = 0.0;                                   // line 11
    return 0;
}

// Part B from line 16 and Part C to line 59.
int TaxData_YT_Tax::CalculateBeforeForeignTaxCredit()
{
    fld_3PcntF23600 = kCredits.medicalRate * fld_F23600;                            // line 38
    fld_after_5868 = Prov428Credits::medicalThreshold(kCredits, fld_F23600);         // line 39
    fld_before_5872 = atLeastZero(fld_medexpense - fld_after_5868);                  // line 40
    fld_5876 = atLeastZero(fld_before_5872 + fld_5872);                              // line 42
    // Amounts Yukon grants only its own residents.
    if (!inYukon())
        ProvField::setZero({&fld_5825, &fld_CanEmp_Amt, &fld_58326, &fld_Adoption_Exp, &fld_pension_inc});
    fld_after_58189 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_5814 + fld_dep_amount + fld_5818
                      + fld_5825;                                                    // line 16
    fld_after_58330 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_CanEmp_Amt
                      + fld_58326 + fld_Adoption_Exp;                                // line 24
    fld_after_58480 = fld_after_58189 + fld_after_58330 + fld_pension_inc + fld_disability + fld_5848;  // line 28
    fld_b4_studentloan = fld_after_58480.value();                                    // line 29
    const double shareOfYear = m_daysInYear > 0.0 ? m_prorationDays / m_daysInYear : 0.0;
    fld_5860 = atLeastZero(fld_ws_58600.Calculate(shareOfYear));                     // line 32
    fld_b4_med = fld_b4_studentloan + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;  // line 34
    calculateCredits(fld_b4_med);                                                    // lines 43 to 49

    calculateTaxBeforeCredits();                                                     // lines 50 to 53
    CalculateLine6152ByWorkSheet();                                                  // line 54
    calculateCreditsAgainstTax(kMinTaxCarryoverRate);                                // lines 55 to 57
    calculateMinimumTax(kAdditionalTaxForAMTRate);                                   // lines 58 and 59
    return 0;
}

// Line 61520: the dividend worksheet at the Yukon rates, in Yukon only.
int TaxData_YT_Tax::CalculateLine6152ByWorkSheet()
{
    const double credit = Prov428Credits::dividendCredit(fld_ws_6152, kCredits);
    fld_6152 = inYukon() ? credit : 0.0;
    return 0;
}

// Lines 60 to 74: the foreign tax credit, then the business investment tax
// credit and its carry-back requests.
int TaxData_YT_Tax::CalculateBeforeF63860()
{
    fld_after_AMT_1 = fld_after_AMT.value();                                         // line 60
    ProvField::setZero({&fld_t2203_yt_53, &fld_t2203_line58335836, &fld_t2203_line58335836_credit,
                        &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    fld_t2203_not_yt_percent = 0.0;
    fld_after_T2036 = atLeastZero(fld_after_AMT_1 - fld_foreign_taxcredit);          // line 62

    // The credit is for persons older than 18 living in Yukon. An unknown age
    // (no valid birth date) keeps the entries: validation asks for the date.
    ProvField::floorAtZero({&fld_63810, &fld_after_63810});
    if ((m_age >= 0 && m_age < kBusinessInvestmentMinAge) || !inYukon())
        ProvField::setZero({&fld_63810, &fld_after_63810});                          // lines 63, 64
    fld_TotalBITC = fld_63810 + fld_after_63810;                                     // line 65
    fld_Amt62 = fld_after_T2036.value();                                             // line 66
    fld_AmtBITC = std::min({fld_TotalBITC.value(), fld_Amt62.value(), kBusinessInvestmentCreditMax});  // line 67
    fld_TotalBITC_1 = fld_TotalBITC.value();                                         // line 68
    fld_AmtBITC_1 = fld_AmtBITC.value();                                             // line 69
    fld_UnusedBITC = atLeastZero(fld_TotalBITC_1 - fld_AmtBITC_1);                   // line 70

    // Each carry-back as typed, within what the earlier ones leave of line 70.
    ProvRequest::allowInTurn({&fld_63811_request, &fld_63812_request, &fld_63813_request}, fld_UnusedBITC);  // lines 71 to 73
    fld_b4_63860 = atLeastZero(fld_after_T2036 - fld_AmtBITC);                       // line 74
    return 0;
}

// Line 78: 75% of the first 400 contributed, 50% of the next 350, 33.33% of
// the next 525; 650 above 1,275.
int TaxData_YT_Tax::CalculatePoliticalCredit()
{
    const double contributed = fld_63850.floorAtZero();
    fld_polcredit_cal = contributed > kPoliticalFullCreditFrom
                            ? kPoliticalCreditMax
                            : ProvPoliticalCredit::credit(contributed, kPoliticalBands, kPoliticalCreditMax);
    return 0;
}

// Lines 76 to 79: the Yukon tax.
int TaxData_YT_Tax::CalculateTax()
{
    fld_after_63860 = atLeastZero(fld_b4_63860 - fld_63860);                         // line 76
    CalculatePoliticalCredit();                                                      // line 78
    fld_YT_tax = atLeastZero(fld_after_63860 - fld_polcredit_cal);                   // line 79
    return 0;
}
