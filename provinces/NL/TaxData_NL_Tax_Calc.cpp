// NL428 line by line. The manager has set the inputs (the T1's lines and
// m_facts) before each step; see TaxData_NL_Tax.h for the order.
#include "NewfoundlandLabradorFigures.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "TaxData_NL_Tax.h"
#include <algorithm>

using namespace NewfoundlandLabradorFigures;
namespace Credits = Prov428Credits;
using ProvField::atLeastZero;
using ProvField::setZero;

bool TaxData_NL_Tax::inNewfoundlandLabrador() const { return getMainTaxProvince() == PROV_NL; }

int TaxData_NL_Tax::CalculateBeforeS11()
{
    calculatePartA();                          // lines 2 to 8

    // Part B
    calculateBasicAndAgeAmounts();             // lines 16 and 17
    calculateSpouseAmount();                   // lines 18 to 20
    calculateEligibleDependantAmount();        // lines 21 to 23
    fld_infirmdep_amount = Credits::dependantWorksheets(fld_5820_dep, 3, kInfirmDependantLimit, kInfirmDependantMax,
                                                        fld_5816_dep.fld_depIndex, fld_5816_dep.amount(), m_facts,
                                                        GetDepInfo());  // line 24
    fld_caregiver = Credits::dependantWorksheets(fld_5840_dep, 3, kCredits.caregiverBase, kCredits.caregiverMax,
                                                 fld_5816_dep.fld_depIndex, fld_5816_dep.amount(), m_facts,
                                                 GetDepInfo());  // line 38
    calculateDisabilityAmounts();              // lines 40 and 41
    return 0;
}

int TaxData_NL_Tax::CalculateBeforeForeignTaxCredit()
{
    fld_adoption_exp = inNewfoundlandLabrador() ? Credits::adoption(fld_ws58330, kCredits) : 0.0;  // line 34
    calculateMedicalExpenses();                                                    // lines 48 to 55
    if (!inNewfoundlandLabrador())
        fld_pension_inc = 0.0;                                                     // line 37
    calculateTuitionCarried();                                                     // line 45

    fld_after_58200 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount
                      + fld_infirmdep_amount;                                      // line 25
    fld_after_58200_1 = fld_after_58200.value();                                   // line 26
    fld_after_58330 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_5830 + fld_58316
                      + fld_58320 + fld_adoption_exp;                              // line 35
    fld_b4_58360 = fld_after_58200_1 + fld_after_58330;                            // line 36
    fld_after_58400 = fld_b4_58360 + fld_pension_inc + fld_caregiver;              // line 39
    fld_after_58480 = fld_after_58400 + fld_disability + fld_disability_transfer;   // line 42
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;  // line 47
    calculateCredits(fld_b4_med);                              // lines 56 to 62

    // Part C
    calculateTaxBeforeCredits();                                                   // lines 63 to 66
    CalculateLine6152ByWorkSheet();                                                // line 67
    calculateCreditsAgainstTax(kMinTaxShare);                                      // lines 68 to 70
    calculateMinimumTax(kMinTaxShare);                                             // lines 71 and 72
    setZero({&fld_t2203_nl_51, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_nl_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    return 0;
}

void TaxData_NL_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.fld_taxableDividends = fld_120T1.value();
    fld_ws_6152.fld_taxableOtherDividends = fld_180T1.value();
    calculateDividendCredit(inNewfoundlandLabrador());
}

int TaxData_NL_Tax::CalculateBeforeDirectEquityCredit()
{
    fld_55 = atLeastZero(fld_AfterMinTax - fld_foreign_taxcredit);                 // line 74
    fld_6175.floorAtZero();                                                        // line 75
    fld_polcredit = ProvPoliticalCredit::credit(fld_6175, kPoliticalBands, kPoliticalMax);  // line 76
    fld_58 = atLeastZero(fld_55 - fld_polcredit);                                  // line 77
    return 0;
}

int TaxData_NL_Tax::CalculateTax()
{
    fld_fromT1272_after = atLeastZero(fld_58 - fld_fromT1272);                     // line 79
    fld_after_fromT1297 = atLeastZero(fld_fromT1272_after - fld_fromT1297);        // line 81
    fld_6190.capAt(kVentureCapitalMax);                                            // line 82
    fld_total_vctc = fld_6190 + fld_unused_vctc;                                   // line 84
    fld_after_vctc = atLeastZero(fld_after_fromT1297 - fld_total_vctc);            // line 85

    // Who claims the low-income reduction: a person without a spouse always
    // does; of a couple, the one who ticks the box, the other taking what is
    // left unused (line 86). Outside the province or bankrupt, no one.
    if (!inNewfoundlandLabrador() || m_facts.bankrupt) {
        fld_bClaimLowIncCredit = 0;
        fld_6186 = 0.0;
    } else {
        if (!m_facts.hasSpouse)
            fld_bClaimLowIncCredit = 1;
        if (fld_bClaimLowIncCredit.isChecked())
            fld_6186 = 0.0;
    }
    if (!m_facts.hasSpouse && !m_widowed)
        fld_6186 = 0.0;
    fld_6186_after = atLeastZero(fld_after_vctc - fld_6186);                       // line 87

    // Adjusted family income, lines 88 to 93: column 2 is for a spouse on 31
    // December only.
    if (!m_facts.hasSpouse)
        leaveOutSpouseIncome();
    workOutFamilyIncome();                                                         // lines 90, 92 and 93
    CalculateLowIncomeReduction();                                                 // lines 94 to 104
    fld_NL_tax = atLeastZero(fld_6186_after - fld_lowinc_reduction);               // line 105

    // What of the reduction the tax did not absorb, for the spouse.
    fld_temp83 = fld_lowinc_reduction.value();                                     // line 106
    fld_temp84 = fld_after_vctc.value();                                           // line 107
    fld_temp85 = atLeastZero(fld_temp83 - fld_temp84);                             // line 108
    return 0;
}

void TaxData_NL_Tax::CalculateLowIncomeReduction()
{
    const bool eligibleDependant = ProvChecks::nonZero(fld_dep_amount);
    fld_b4_61870 = fld_6186_after.value();                                         // line 94
    fld_netfamilyincome = atLeastZero(fld_adjusted_family_income);                 // line 99
    fld_temp_69 = m_facts.hasSpouse || eligibleDependant ? kLowIncomeFamilyThreshold
                                                         : kLowIncomeSingleThreshold;  // line 100
    fld_temp_70 = atLeastZero(fld_netfamilyincome - fld_temp_69);                  // line 101
    fld_app_rate = kLowIncomeRate;                                                 // line 102
    fld_temp_72 = fld_temp_70 * fld_app_rate;                                      // line 103
    if (!fld_bClaimLowIncCredit.isChecked()) {
        setZero({&fld_6187, &fld_6188, &fld_6189, &fld_6189_after, &fld_lowinc_reduction});
        return;
    }
    fld_6187 = kLowIncomeBasic;                                                    // line 95
    fld_6188 = m_facts.hasSpouse || m_widowed ? kLowIncomeSpouse : 0.0;            // line 96
    fld_6189 = eligibleDependant ? kLowIncomeDependant : 0.0;                      // line 97
    fld_6189_after = std::min(kLowIncomeMax, fld_6187 + fld_6188 + fld_6189);      // line 98
    fld_lowinc_reduction = atLeastZero(fld_6189_after - fld_temp_72);              // line 104
}
