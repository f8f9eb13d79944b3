// NU428 line by line. The manager has set the inputs (the T1's lines, the other
// forms' results and m_facts) before each step; see TaxData_NU_Tax.h for the order.
#include "Dependants.h"
#include "Money.h"
#include "NunavutFigures.h"
#include "Prov428Credits.h"
#include "TaxData_NU_Tax.h"
#include <cmath>

using namespace NunavutFigures;
namespace Credits = Prov428Credits;

using ProvField::atLeastZero;
using ProvField::setZero;

bool TaxData_NU_Tax::inNunavut() const { return getMainTaxProvince() == PROV_NU; }

void TaxData_NU_Tax::CalculateBeforeS11()
{
    const ProvReturnFacts& f = m_facts;
    const DependantInfoStruct* deps = GetDepInfo();

    calculatePartA();                                                    // lines 2 to 8

    // Part B
    calculateBasicAndAgeAmounts();                                       // lines 9 and 10
    calculateSpouseAmount();                                             // lines 11 to 13
    calculateEligibleDependantAmount();                                  // lines 14 to 16
    fld_infirmdep_amount = Credits::dependantWorksheets(fld_5820_dep, kDependantWorksheets, kInfirmDependantBase,
                                                        kInfirmDependantMax, fld_5816_dep.fld_depIndex,
                                                        fld_5816_dep.amount(), f, deps);  // line 17
    calculateYoungChildren();                                            // line 18
    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_YoungChild_Amt;                              // line 19
    fld_caregiver = Credits::caregiver(fld_5840_dep, kDependantWorksheets, fld_5816_dep, kCredits, f,
                                       deps);                            // line 28
    calculateDisabilityAmounts();                                        // lines 30 and 31
}

// Line 18: the children under 6 among the dependants, unless the preparer
// gives the count; only a Nunavut resident at the end of the year claims them.
void TaxData_NU_Tax::calculateYoungChildren()
{
    if (!fld_YoungChild_Num_overwrite.isChecked()) {
        const DependantInfoStruct* deps = GetDepInfo();
        fld_YoungChild_Num = deps ? deps->GetDepChildrenNumberBetweenAges(0, kYoungChildMaxAge) : 0;
    }
    // A count is whole and not below 0, as filed on line 63710.
    fld_YoungChild_Num = std::floor(atLeastZero(fld_YoungChild_Num));
    if (!inNunavut())
        fld_YoungChild_Num = 0.0;
    fld_YoungChild_Amt = m_facts.toBasic(fld_YoungChild_Num * kYoungChildAmount);
}

void TaxData_NU_Tax::CalculateBeforeForeignTaxCredit()
{
    const ProvReturnFacts& f = m_facts;
    const bool nunavut = inNunavut();

    calculateMedicalExpenses();                                          // lines 39 to 45

    if (!nunavut)
        fld_pension_inc = 0.0;
    fld_5860 = atLeastZero(fld_ws_58600.Calculate(div(f.daysBasic, f.daysInYear)));  // line 35

    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_YoungChild_Amt;                                       // line 19
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;  // line 24
    fld_b4_58360 = fld_after_58230 + fld_after_58305;                            // line 25
    fld_b4_58360_1 = fld_b4_58360.value();                                       // line 26
    fld_after_58400 = fld_b4_58360 + fld_pension_inc + fld_caregiver;            // line 29
    fld_after_58480 = fld_after_58400 + fld_disability + fld_disability_transfer;  // line 32
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;  // line 37
    calculateCredits(fld_b4_med);                            // lines 46 to 52

    // Part C
    calculateTaxBeforeCredits();                                                  // lines 53 to 56
    calculateDividendCredit(nunavut);                                             // line 57
    calculateCreditsAgainstTax(kMinTaxCarryoverRate);                             // lines 58 to 60
    calculateMinimumTax(kAdditionalTaxForAMTRate);                                // lines 61 and 62
}

void TaxData_NU_Tax::CalculateTax()
{
    // One jurisdiction only: the multiple-jurisdiction lines stay at 0.
    setZero({&fld_t2203_nu_49, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_nu_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    fld_b4_6229 = atLeastZero(fld_minimum_tax_after - fld_foreign_credit);  // line 64
    if (!inNunavut())
        fld_claim_6229 = false;
    fld_6229 = fld_claim_6229.isChecked() ? kVolunteerFirefighterCredit : 0.0;  // line 65
    fld_NU_tax = atLeastZero(fld_b4_6229 - fld_6229);                         // line 66
}
