// MB428 line by line. The manager has set the inputs (the T1's lines, the other
// forms' results and m_facts) before each step; see TaxData_MB_Tax.h for the order.
#include "ManitobaFigures.h"
#include "Money.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "TaxData_MB_Tax.h"
#include <algorithm>

using namespace ManitobaFigures;
namespace Credits = Prov428Credits;

using ProvField::atLeastZero;
using ProvField::setZero;

namespace {

// Line 58200 is worked as the caregiver line is, on its own income end and maximum.
ProvCreditAmounts infirmDependantFigures()
{
    ProvCreditAmounts a = kCredits;
    a.caregiverBase = kInfirmIncomeEnd;
    a.caregiverMax = kInfirmMax;
    return a;
}

} // namespace

bool TaxData_MB_Tax::inManitoba() const { return getMainTaxProvince() == PROV_MB; }

double TaxData_MB_Tax::politicalContributionCredit(double contributions)
{
    const double c = atLeastZero(contributions);
    const double firstBand = kPolFirstRate * kPolFirstTop;                                  // 300
    const double secondBand = firstBand + kPolSecondRate * (kPolSecondTop - kPolFirstTop);  // 475
    if (c <= kPolFirstTop)
        return kPolFirstRate * c;
    if (c <= kPolSecondTop)
        return firstBand + kPolSecondRate * (c - kPolFirstTop);
    if (c <= kPolThirdTop)
        return std::min(kPolMaxCredit, secondBand + kPolThirdRate * (c - kPolSecondTop));
    return kPolMaxCredit;
}

void TaxData_MB_Tax::CalculateBeforeS11()
{
    const ProvReturnFacts& f = m_facts;
    const DependantInfoStruct* deps = GetDepInfo();

    calculatePartA();                                                 // lines 2 to 8

    // Part B
    calculateBasicAndAgeAmounts();                                    // lines 9 and 10
    calculateSpouseAmount();                                          // lines 11 to 13
    calculateEligibleDependantAmount();                               // lines 14 to 16
    fld_infirmdep_amount = Credits::caregiver(fld_5820_dep, kDependantWorksheets, fld_5816_dep,
                                              infirmDependantFigures(), f, deps);  // line 17
    fld_after_58200 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount
                      + fld_infirmdep_amount;                         // line 18
    fld_caregiver = Credits::caregiver(fld_5840_dep, kDependantWorksheets, fld_5816_dep, kCredits, f,
                                       deps);                         // line 32
    calculateDisabilityAmounts();                                     // lines 34 and 35
}

void TaxData_MB_Tax::CalculateBeforeForeignTaxCredit()
{
    const ProvReturnFacts& f = m_facts;
    const bool manitoba = inManitoba();
    fld_adoption = manitoba ? Credits::adoption(fld_ws58330, kCredits) : 0.0;  // line 27

    calculateMedicalExpenses();                                                // lines 43 to 50

    // Only a Manitoba resident at the end of the year claims these.
    if (!manitoba)
        setZero({&fld_5830, &fld_5845, &fld_5839, &fld_5841, &fld_adoption, &fld_pension_inc});
    fld_5860 = atLeastZero(fld_ws_58600.Calculate(div(f.daysBasic, f.daysInYear)));  // line 39

    fld_after_58330 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_5830 + fld_5845
                      + fld_5839 + fld_5841 + fld_adoption;                                  // line 28
    fld_b4_58360 = fld_after_58200 + fld_after_58330;                                       // line 29
    fld_b4_58360_1 = fld_b4_58360.value();                                                  // line 30
    fld_b4_58440 = fld_b4_58360 + fld_pension_inc + fld_caregiver;                          // line 33
    fld_after_58480 = fld_b4_58440 + fld_disability + fld_disability_transfer;              // line 36
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer
                 + fld_6147;                                                                // line 42
    calculateCredits(fld_b4_med);                                                           // lines 51 to 57

    // Part C
    calculateTaxBeforeCredits();                                                 // lines 58 to 61
    calculateDividendCredit(manitoba);                                           // line 62
    calculateCreditsAgainstTax(kMinTaxCarryoverRate);                            // lines 63 to 65
    calculateMinimumTax(kAdditionalTaxForAMTRate);                               // lines 66 and 67
    setZero({&fld_t2203_mb_54, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_mb_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    fld_before_6140 = fld_after_t691.value();
    fld_polcredit = politicalContributionCredit(fld_61794);                      // line 69
    fld_before_6080 = atLeastZero(fld_before_6140 - fld_polcredit);              // line 70
    fld_60800.capAt(kLabourFundMax);                                             // line 71
    fld_b4_T2036 = atLeastZero(fld_before_6080 - fld_60800);                     // line 72
}

void TaxData_MB_Tax::CalculateBeforeMineralExplorationTaxCredit()
{
    // No foreign tax credit with minimum tax, nor outside Manitoba.
    if (ProvChecks::nonZero(fld_fromT691) || !inManitoba())
        fld_foreign_tax_credit = 0.0;                                    // line 73
    fld_b4_6083 = atLeastZero(fld_b4_T2036 - fld_foreign_tax_credit);   // line 74
}

void TaxData_MB_Tax::CalculateBeforeT1256_1()
{
    fld_60830.capAt(kCommunityEnterpriseMax);                        // line 75
    fld_b4_6085 = atLeastZero(fld_b4_6083 - fld_60830);              // line 76
}

void TaxData_MB_Tax::CalculateBeforeT1256_2()
{
    fld_60850.capAt(kVentureCapitalMax);                             // line 77
    fld_b4_60860 = atLeastZero(fld_b4_6085 - fld_60850);             // line 78
}

void TaxData_MB_Tax::CalculateBeforeT1241()
{
    fld_b4_6092 = atLeastZero(fld_b4_60860 - fld_60860);             // line 80
}

void TaxData_MB_Tax::CalculateTax()
{
    fld_mb_tax = atLeastZero(fld_b4_6092 - fld_60920);               // line 82
}
