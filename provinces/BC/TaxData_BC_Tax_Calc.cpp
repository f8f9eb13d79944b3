// BC428 line by line. The manager has set the inputs (the T1's lines and
// m_facts) before each step; see TaxData_BC_Tax.h for the order.
#include "BritishColumbiaFigures.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "TaxData_BC_Tax.h"
#include <algorithm>

using namespace BritishColumbiaFigures;
namespace Credits = Prov428Credits;
using ProvField::atLeastZero;
using ProvField::setZero;

int TaxData_BC_Tax::CalculateBeforeS11()
{
    calculatePartA();                                 // lines 2 to 8
    fld_total_tax_1 = fld_total_tax.value();          // line 61

    // Part B
    calculateBasicAndAgeAmounts();                    // lines 16 and 17
    calculateSpouseAmount();                          // lines 18 to 20
    calculateEligibleDependantAmount();               // lines 21 to 23
    CalculateLine58175ByWorkSheet();                  // line 24
    fld_after_58160 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_5817;  // line 25
    fld_after_58160_1 = fld_after_58160.value();      // line 26
    CalculateAdoptionAmount();                        // line 34
    calculateDisabilityAmounts();                     // lines 38 and 39
    return 0;
}

// The caregiver amount may be claimed for the spouse (the first worksheet),
// less the spouse amount claimed.
void TaxData_BC_Tax::CalculateLine58175ByWorkSheet()
{
    Credits::CaregiverSpouse spouse;
    spouse.netIncome = fld_Spouse236FromT1;
    spouse.spouseAmount = fld_spouse_amount;
    fld_5817 = Credits::caregiver(fld_5817_dep, 4, fld_5816_dep, kCredits, m_facts, GetDepInfo(), &spouse);
}

void TaxData_BC_Tax::CalculateAdoptionAmount()
{
    fld_adoption = inBritishColumbia() ? Credits::adoption(fld_ws58330, kCredits) : 0.0;
}

int TaxData_BC_Tax::CalculateLine41()
{
    calculateMedicalExpenses();                                                          // lines 46 to 53

    if (!inBritishColumbia())
        setZero({&fld_adoption, &fld_5845, &fld_pension_inc});
    calculateTuitionCarried();                                                          // line 43

    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_5830
                      + fld_5845;                                                       // line 33
    fld_b4_58360 = fld_after_58160 + fld_after_58305 + fld_adoption;                    // line 35
    fld_b4_58440 = fld_b4_58360 + fld_pension_inc;                                      // line 37
    fld_after_58480 = fld_b4_58440 + fld_disability + fld_disability_transfer;          // line 40
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;  // line 45
    calculateLowestRateCredit(fld_b4_med);                                              // lines 54 to 56
    CalculateDonation58969();                                                           // line 57
    fld_after5896 = fld_5884 + fld_5896;                                                // line 58
    fld_5898 = kFoodDonationRate * atLeastZero(fld_5898a);                              // line 59
    fld_6150 = fld_after5896 + fld_5898;                                                // line 60

    // Part C
    calculateTaxBeforeCredits();                                                        // lines 61 to 64
    calculateDividendCredit(inBritishColumbia());                                       // line 65
    return 0;
}

// The first 200 of the gifts at the lowest rate, the rest at 16.8%, except the
// part that taxable income above the top threshold covers, at the top rate.
void TaxData_BC_Tax::CalculateDonation58969()
{
    const double gifts = atLeastZero(fld_Line16FromS9);
    const double first = std::min(gifts, kDonationFirstPart);
    const double rest = gifts - first;
    const double atTopRate = std::min(rest, atLeastZero(fld_t1_260 - kTopBracketFrom));
    fld_5896 = kCredits.donationLowRate * first + kCredits.donationHighRate * (rest - atTopRate)
               + kTopRate * atTopRate;
}

int TaxData_BC_Tax::CalculateLine47()
{
    calculateCreditsAgainstTax(kMinTaxRate);                             // lines 66 to 68
    calculateMinimumTax(kMinTaxRate);                                    // lines 69 and 70
    return 0;
}

int TaxData_BC_Tax::CalculateLine62()
{
    setZero({&fld_t2203_bc_53, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_on_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    fld_after_T2036 = atLeastZero(fld_before_T2036 - fld_foreign_taxcredit);           // line 72

    // British Columbia tax reduction, lines 73 to 79
    fld_basic_reduction = m_facts.toCanada(kReductionBasic);                           // line 73
    fld_baseamt = m_facts.toCanada(kReductionBase);                                    // line 75
    fld_before_app_rate = atLeastZero(fld_NetInc4Reduction - fld_baseamt);             // line 76
    fld_reduction_rate = kReductionRate;                                               // line 77
    fld_before_tax_reduction = fld_reduction_rate * fld_before_app_rate;               // line 78
    const bool noReduction = m_facts.emigrant || !ProvChecks::exceeds(kReductionNoneFrom, fld_NetInc4Reduction);
    fld_tax_reduction = noReduction ? 0.0 : atLeastZero(fld_basic_reduction - fld_before_tax_reduction);  // line 79
    fld_tax_reduction_t2203 = fld_tax_reduction * fld_t2203_bc_percent / 100.0;
    fld_after_tax_reduction = atLeastZero(fld_after_T2036 - fld_tax_reduction_t2203);  // line 80

    fld_after_logging_credit = atLeastZero(fld_after_tax_reduction - fld_logging_credit);  // line 82
    CalculatePoliticalCreditByWorkSheet();                                             // line 84
    fld_polcredit.capAt(kPoliticalMax);
    fld_after_pol_credit = atLeastZero(fld_after_logging_credit - fld_polcredit);      // line 85

    fld_6045.floorAtZero();                                                            // line 86
    fld_6047.floorAtZero();                                                            // line 87
    fld_emp_inv_credit = std::min(kEmployeeInvestmentMax, fld_6045 + fld_6047);        // line 88
    fld_after_emp_inv_credit = atLeastZero(fld_after_pol_credit - fld_emp_inv_credit);  // line 89
    return 0;
}

// 75% of the first 100, 50% of the next 450, 33.33% of the next 600.
void TaxData_BC_Tax::CalculatePoliticalCreditByWorkSheet()
{
    fld_6040.floorAtZero();
    const double contributions = fld_6040;
    if (contributions > kPoliticalFullAbove) {
        setZero({&fld_pol_threshold, &fld_pol_above, &fld_pol_rate, &fld_pol_creditAbove, &fld_pol_creditBelow});
        fld_pol_total = kPoliticalMax;
        fld_polcredit = kPoliticalMax;
        return;
    }
    const PoliticalBand* band = &kPoliticalBands.back();
    for (const PoliticalBand& b : kPoliticalBands)
        if (contributions > b.above) {
            band = &b;
            break;
        }
    fld_pol_threshold = band->from;
    fld_pol_above = contributions - band->from;
    fld_pol_rate = band->rate;
    fld_pol_creditAbove = fld_pol_above * fld_pol_rate;
    fld_pol_creditBelow = band->below;
    fld_pol_total = fld_pol_creditAbove + fld_pol_creditBelow;
    fld_polcredit = fld_pol_total.value();
}

int TaxData_BC_Tax::CalculateLine64()
{
    fld_bc_tax = atLeastZero(fld_after_emp_inv_credit - fld_6881);  // line 91
    return 0;
}
