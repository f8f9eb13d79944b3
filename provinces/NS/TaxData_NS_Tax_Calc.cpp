// NS428 line by line. The manager has set the inputs (the T1's lines, m_facts
// and the members) before each step; see TaxData_NS_Tax.h for the order.
#include "Prov428Credits.h"
#include "TaxData_NS_Tax.h"
#include <algorithm>

using namespace NovaScotiaFigures;
namespace Credits = Prov428Credits;

using ProvField::atLeastZero;
using ProvField::setZero;

namespace {

// A supplement less an income, never below 0 nor above the supplement.
double reducedBy(double supplement, double income)
{
    return std::max(0.0, std::min(supplement, supplement - income));
}

} // namespace

bool TaxData_NS_Tax::inNovaScotia() const { return getMainTaxProvince() == PROV_NS; }

bool TaxData_NS_Tax::lowIncomeChoiceIsOpen() const
{
    return !m_facts.bankrupt && m_lowIncomeEligible && inNovaScotia() && m_facts.hasSpouse;
}

// An income-tested supplement on the supplement income, over the days counted.
double TaxData_NS_Tax::supplement(const Supplement& s) const
{
    const double excess = std::max(0.0, m_supplementIncome - s.threshold);
    return m_facts.toBasic(std::max(0.0, s.max - s.rate * excess));
}

void TaxData_NS_Tax::CalculateBeforeS11()
{
    const ProvReturnFacts& f = m_facts;
    const DependantInfoStruct* deps = GetDepInfo();
    const bool novaScotia = inNovaScotia();

    calculatePartA();                                                                      // lines 2 to 8

    // Part B
    const double basicSupplement = supplement(kBasicSupplement);
    fld_base_amount = Credits::basicPersonal(kCredits, f) + basicSupplement;              // line 9
    fld_age_amount = f.age65OrOver ? Credits::ageAmount(fld_5808, kCredits, f) + supplement(kAgeSupplement)
                                   : 0.0;                                                  // line 10
    if (!f.hasSpouse && !f.maritalChange)
        fld_bclaimspouseamount = false;
    const bool spouseClaimed = fld_bclaimspouseamount.isChecked();
    const double spouseBase = Credits::spouseAmount(kCredits, f, spouseClaimed, fld_Spouse236FromT1, m_spouseBaseAmount);
    fld_spouse_amount = spouseClaimed ? spouseBase + reducedBy(basicSupplement, fld_Spouse236FromT1) : 0.0;  // line 11
    const double dependant = Credits::eligibleDependantWorksheet(fld_5816_dep, kCredits, f, deps);
    fld_dep_amount = fld_5816_dep.fld_depIndex > 0
                         ? f.toPeriod(dependant) + reducedBy(basicSupplement, fld_5816_dep.dependantNetIncome())
                         : 0.0;                                                            // line 12
    const int eligibleIndex = fld_5816_dep.fld_depIndex;
    fld_infirmdep_amount = Credits::dependantWorksheets(fld_5820_dep, 3, kInfirmDependantIncomeLimit,
                                                        kInfirmDependantMax, eligibleIndex, dependant, f, deps);  // line 13
    if (!novaScotia)
        fld_YoungChild_Months = 0.0;
    fld_YoungChild_Amount = kYoungChildPerMonth * fld_YoungChild_Months;                   // line 14
    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_YoungChild_Amount;                                            // line 15
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;  // line 20
    fld_b4_58360 = fld_after_58230 + fld_after_58305;                                      // line 21
    if (!novaScotia)
        fld_pension_inc = 0.0;                                                             // line 22
    fld_caregiver = Credits::dependantWorksheets(fld_5840_dep, 3, kCredits.caregiverBase, kCredits.caregiverMax,
                                                 eligibleIndex, dependant, f, deps);      // line 23
    fld_after_58400 = fld_pension_inc + fld_b4_58360 + fld_caregiver;                      // line 24
    calculateDisabilityAmounts();                                                          // lines 25 and 26
    fld_after_58480 = fld_after_58400 + fld_disability + fld_disability_transfer;           // line 27
    fld_after_58480_1 = fld_after_58480.value();                                           // line 28
}

void TaxData_NS_Tax::CalculateBeforeForeignTaxCredit()
{
    calculateMedicalExpenses();                                                            // lines 34 to 41
    calculateTuitionCarried();                                                             // line 31
    fld_after_58640 = fld_after_58480_1 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;  // line 33
    calculateCredits(fld_after_58640);                                                     // lines 42 to 48

    // Part C
    calculateTaxBeforeCredits();                                                           // lines 49 to 52
    calculateDividendCredit(inNovaScotia());                                               // line 53
    calculateCreditsAgainstTax(kMinimumTaxRate);                                           // lines 54 to 56
    calculateMinimumTax(kMinimumTaxRate);                                                  // lines 57 and 58
}

void TaxData_NS_Tax::CalculateBeforeEquityTaxCredit()
{
    // Nova Scotia is this person's only province: the multi-jurisdiction lines stay 0.
    setZero({&fld_t2203_ns_49, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_ns_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29,
             &fld_t2203_5248, &fld_t2203_after_5248});
    fld_after_T2036 = atLeastZero(fld_before_T2036 - fld_foreign_taxcredit);              // line 60
    fld_temp60 = fld_after_T2036.value();                                                  // line 67

    // Who claims the low-income tax reduction: never a bankrupt, and only an
    // eligible resident; a person without a spouse always, with a spouse the
    // one who ticked it.
    if (m_facts.bankrupt || !inNovaScotia() || !m_lowIncomeEligible)
        fld_bClaimLowIncCredit = false;
    else if (!m_facts.hasSpouse)
        fld_bClaimLowIncCredit = true;
    if (fld_bClaimLowIncCredit.isChecked())
        calculateLowIncomeReduction();
    else
        clearLowIncomeReduction();
    fld_lowinc_reduction_after.floorAtZero();                                              // line 80

    fld_Pol_Credit = atLeastZero(std::min(kPoliticalRate * fld_Pol_Contribution, kPoliticalMax));  // line 81
    fld_Pol_Credit_After = atLeastZero(fld_lowinc_reduction_after - fld_Pol_Credit);      // line 82
    if (!inNovaScotia())
        fld_6098 = 0.0;
    fld_6098Credit = atLeastZero(kFoodBankRate * fld_6098);                                // line 83
    fld_b4_6238 = atLeastZero(fld_Pol_Credit_After - fld_6098Credit);                      // line 84
    fld_b4_6238_1 = fld_b4_6238.value();                                                   // line 85
    fld_LSVC_Credit = atLeastZero(std::min(kLabourSponsoredRate * fld_CostShares, kLabourSponsoredMax));  // line 86
    fld_LSVC_Credit_After = atLeastZero(fld_b4_6238_1 - fld_LSVC_Credit);                  // line 87
}

void TaxData_NS_Tax::calculateLowIncomeReduction()
{
    // The spouse's column counts only for a person who has a spouse now.
    if (!m_facts.hasSpouse)
        leaveOutSpouseIncome();
    workOutFamilyIncome();                                                                 // lines 63, 65 and 66

    fld_6195 = kLowIncomeBasic;                                                            // line 68
    const bool withSpouse = (m_facts.hasSpouse || m_widowed) && !fld_spouseinprison.isChecked();
    fld_6197 = withSpouse && !m_eligibleDependant ? kLowIncomeSpouse : 0.0;                // line 69
    fld_6199 = m_eligibleDependant ? kLowIncomeDependant : 0.0;                            // line 70
    fld_after_6199 = std::min(fld_6195 + fld_6197 + fld_6199, kLowIncomeMax);              // line 71
    if (!fld_6099_overwrite.isChecked())
        fld_6099 = double(m_childrenForReduction);
    fld_6099.floorAtZero();
    fld_6099_credit = kLowIncomePerChild * fld_6099;                                       // line 72
    fld_after_6099 = fld_after_6199 + fld_6099_credit;                                     // line 73
    fld_adjusted_family_income_1 = atLeastZero(fld_adjusted_family_income);                // line 74
    fld_lowinc_baseamt = kLowIncomeBase;                                                   // line 75
    fld_61 = atLeastZero(fld_adjusted_family_income_1 - fld_lowinc_baseamt);               // line 76
    fld_lowinc_rate = kLowIncomeRate;                                                      // line 77
    fld_63 = fld_61 * fld_lowinc_rate;                                                     // line 78
    fld_lowincome_tax_reduction = atLeastZero(fld_after_6099 - fld_63);                    // line 79
    fld_lowinc_reduction_after = fld_temp60 - fld_lowincome_tax_reduction;                 // line 80
}

void TaxData_NS_Tax::clearLowIncomeReduction()
{
    setZero({&fld_after_t1_213, &fld_after_UCCB, &fld_spouse_after_t1_213, &fld_spouse_after_UCCB,
             &fld_adjusted_family_income, &fld_adjusted_family_income_1, &fld_61, &fld_63, &fld_6195, &fld_6197,
             &fld_6199, &fld_after_6199, &fld_6099_credit, &fld_after_6099, &fld_lowincome_tax_reduction});
    // A count the preparer typed stays for when the reduction is claimed again.
    if (!fld_6099_overwrite.isChecked())
        fld_6099 = 0.0;
    fld_lowinc_reduction_after = fld_temp60.value();
}

void TaxData_NS_Tax::CalculateBeforeInnoTaxCredit()
{
    fld_b4_T225 = atLeastZero(fld_LSVC_Credit_After - fld_Equity_Credit);                 // line 89
}

void TaxData_NS_Tax::CalculateBeforeVentureTaxCredit()
{
    fld_b4_T224 = atLeastZero(fld_b4_T225 - fld_T225Credit);                               // line 91
}

void TaxData_NS_Tax::CalculateTax()
{
    fld_b4_AgeCredit = atLeastZero(fld_b4_T224 - fld_T224Credit);                          // line 93
    const bool ageCredit = m_facts.age65OrOver && fld_t1_260 < kAgeTaxCreditIncomeLimit;
    fld_AgeCredit = ageCredit ? kAgeTaxCredit : 0.0;                                       // line 94
    fld_NS_tax = atLeastZero(fld_b4_AgeCredit - fld_AgeCredit);                            // line 95

    // The chart's months, each of one child, 0 to 12.
    double months = 0.0;
    for (ChartRow& row : fld_chart) {
        row.months.floorAtZero();
        row.months.capAt(kMonthsInYear);
        months += row.months;
    }
    fld_month_total = months;
}
