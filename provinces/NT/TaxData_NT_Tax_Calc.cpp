// NT428's calculation steps, line by line as on the paper form.
#include "Prov428Credits.h"
#include "TaxData_NT_Tax.h"
#include <algorithm>

using namespace NorthwestTerritoriesFigures;
using ProvField::atLeastZero;

bool TaxData_NT_Tax::inTerritory() const { return getMainTaxProvince() == PROV_NT; }

// Part A and the credit lines from 58040 to 58480.
void TaxData_NT_Tax::CalculateBeforeS11()
{
    const ProvReturnFacts& f = m_facts;
    calculatePartA();                                                                // lines 2 to 8
    calculateBasicAndAgeAmounts();                                                   // lines 9 and 10
    calculateSpouseAmount();                                                         // lines 11 to 13
    const double eligibleDependant = calculateEligibleDependantAmount();             // lines 14 to 16
    fld_infirmdep_amount = Prov428Credits::dependantWorksheets(
        fld_5820_dep, 3, kInfirmDependantBase, kInfirmDependantMax, fld_5816_dep.fld_depIndex, eligibleDependant, f,
        GetDepInfo());                                                               // line 17
    fld_after_58160 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount
                      + fld_infirmdep_amount;                                        // line 18
    fld_caregiver = Prov428Credits::dependantWorksheets(
        fld_5840_dep, 3, kCredits.caregiverBase, kCredits.caregiverMax, fld_5816_dep.fld_depIndex, eligibleDependant,
        f, GetDepInfo());                                                            // line 27
    calculateDisabilityAmounts();                                                    // lines 29 and 30
}

// The rest of Part B and Part C up to line 61.
void TaxData_NT_Tax::CalculateBeforeForeignTaxCredit()
{
    calculateMedicalExpenses();                                                      // lines 40 to 44
    if (!inTerritory())
        fld_pension_inc = 0.0;
    calculateTuitionCarried();                                                       // line 34
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;  // line 23
    fld_b4_58360 = fld_after_58160 + fld_after_58305;                                // line 24
    fld_b4_58360_1 = fld_b4_58360.value();                                           // line 25
    fld_after_58400 = fld_b4_58360 + fld_pension_inc + fld_caregiver;                // line 28
    fld_after_58480 = fld_after_58400 + fld_disability + fld_disability_transfer;    // line 31
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;  // line 36
    calculateCredits(fld_b4_med);                                // lines 45 to 51
    calculateTaxBeforeCredits();                                                     // lines 52 to 55
    calculateDividendCredit(inTerritory());                                          // line 56
    calculateCreditsAgainstTax(kMinTaxCarryoverRate);                                // lines 57 to 59
    calculateMinimumTax(kAdditionalTaxForAMTRate);                                   // lines 60 and 61
}

// Lines 63 to 66: after the foreign tax credit and the political contribution credit.
void TaxData_NT_Tax::CalculateTax()
{
    // The program holds no T2203: no multiple-jurisdiction share is worked.
    ProvField::setZero({&fld_t2203_nt_48, &fld_t2203_line58335836, &fld_t2203_line58335836_credit,
                        &fld_t2203_DivCredit, &fld_t2203_after_DivCredit, &fld_t2203_not_nt_percent,
                        &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    fld_foreign_taxcredit_after = atLeastZero(fld_before_T2036 - fld_foreign_taxcredit);  // line 63
    fld_polcredit = ProvPoliticalCredit::credit(fld_6255, kPoliticalBands, kPoliticalCreditMax);  // line 65
    fld_NT_tax = atLeastZero(fld_foreign_taxcredit_after - fld_polcredit);           // line 66
}
