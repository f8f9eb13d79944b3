// SK428 line by line. The manager has set the inputs (the T1's lines and
// m_facts) before each step; see TaxData_SK_Tax.h for the order.
#include "Dependants.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "SaskatchewanFigures.h"
#include "TaxData_SK_Tax.h"
#include <algorithm>

using namespace SaskatchewanFigures;
namespace Credits = Prov428Credits;

using ProvField::atLeastZero;
using ProvField::setZero;

void TaxData_SK_Tax::CalculateBeforeS11()
{
    const ProvReturnFacts& f = m_facts;
    const DependantInfoStruct* deps = GetDepInfo();
    const bool sk = inSaskatchewan();

    calculatePartA();                                                       // lines 2 to 8

    // Part B
    calculateBasicAndAgeAmounts();                                          // lines 9 and 10
    calculateSpouseAmount();                                                // lines 11 to 13
    const double dependantAmount = calculateEligibleDependantAmount();      // lines 14 to 16
    fld_infirmdep_amount = Credits::dependantWorksheets(fld_5820_dep, 3, kInfirmDependantBase, kInfirmDependantMax,
                                                        fld_5816_dep.fld_depIndex, dependantAmount, f, deps);  // line 17

    // Line 18: the children are counted unless the number is entered; the spouse
    // with the lower taxable income claims them.
    if (!fld_6370_overwrite.isChecked())
        fld_6370 = m_spouseClaimsChildren ? 0 : CalculateMaxF6370();
    if (!sk)
        fld_6370 = 0.0;
    const int children = int(fld_6370.value());
    fld_5821 = f.toBasic(children * kDependentChildAmount);                 // line 18
    fld_5822 = sk && f.age65OrOver ? f.toBasic(kSeniorSupplement) : 0.0;    // line 19
    fld_after_58220 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_5821 + fld_5822;                                // line 20
    fld_b4_58240 = fld_after_58220.value();                                 // line 21

    fld_58315 = fld_ws_b58315.isChecked() ? kVolunteerAmount : 0.0;         // line 26
    fld_58316 = fld_ws_b58316.isChecked() ? kVolunteerAmount : 0.0;         // line 27
    fld_58317 = fld_ws_b58317.isChecked() ? kVolunteerAmount : 0.0;         // line 28
    fld_58357 = sk ? std::min(kFirstHomeBuyersMax, atLeastZero(fld_58357)) : 0.0;  // line 29
    if (!sk)
        fld_pension_inc = 0.0;                                              // line 32
    fld_after_58357 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_58315 + fld_58316
                      + fld_58317 + fld_58357;                              // line 30
    fld_b4_58360 = fld_b4_58240 + fld_after_58357;                          // line 31

    fld_caregiver = Credits::caregiver(fld_5840_dep, 3, fld_5816_dep, kCredits, f, deps);  // line 33
    fld_b4_58440 = fld_b4_58360 + fld_pension_inc + fld_caregiver;          // line 34
    calculateDisabilityAmounts();                                           // lines 35 and 36
    fld_after_58480 = fld_b4_58440 + fld_disability + fld_disability_transfer;  // line 37
}

void TaxData_SK_Tax::CalculateBeforeForeignTaxCredit()
{
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_spouse_transfer;  // line 41

    calculateMedicalExpenses();                                             // lines 42 to 49
    calculateCredits(fld_b4_med);                                           // lines 50 to 56

    // Part C
    fld_before_6355 = fld_tax_inc_tax.value();                              // line 57
    fld_6355.floorAtZero();                                                 // line 58
    fld_before_6151 = atLeastZero(fld_before_6355 - fld_6355);              // line 59
    fld_after_6151 = fld_before_6151 + fld_6151;                            // line 61
    fld_6150_1 = fld_6150.value();                                          // line 62
    calculateDividendCredit(inSaskatchewan());                              // line 63
    calculateCreditsAgainstTax(kMinTaxCarryoverRate);                       // lines 64 to 66
    calculateMinimumTax(kAdditionalTaxForAMTRate);                          // lines 67 and 68
}

void TaxData_SK_Tax::CalculateBeforeF6356()
{
    // No T2203 in the return: its working lines stay clear.
    setZero({&fld_t2203_sk_53, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_sk_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    fld_after_T2036 = atLeastZero(fld_after_t691 - fld_foreign_tax_credit);  // line 70
    fld_polcredit = ProvPoliticalCredit::credit(fld_6368, kPoliticalBands, kPoliticalMaxCredit);  // line 72
    fld_after_polcredit = atLeastZero(fld_after_T2036 - fld_polcredit);     // line 73
    // Lines 74 and 75: a credit below 0 counts as none.
    const bool sk = inSaskatchewan();
    fld_vc_sk = sk ? std::min(kVentureCapitalMax, atLeastZero(fld_vc_sk)) : 0.0;
    fld_vc_fed = sk ? std::min(kVentureCapitalMax, atLeastZero(fld_vc_fed)) : 0.0;
    fld_6374 = std::min(kVentureCapitalMax, fld_vc_sk + fld_vc_fed);        // line 76
    fld_after_6374 = atLeastZero(fld_after_polcredit - fld_6374);           // line 77
}

void TaxData_SK_Tax::CalculateBeforeF6364()
{
    fld_mineralcredit.floorAtZero();                                        // line 78
    fld_after_mineralcredit = atLeastZero(fld_after_6374 - fld_mineralcredit);  // line 79
}

void TaxData_SK_Tax::CalculateTax()
{
    if (!inSaskatchewan())
        fld_gradtuition_credit = 0.0;                                       // line 80
    fld_SK_tax = atLeastZero(fld_after_mineralcredit - fld_gradtuition_credit);  // line 81
}
