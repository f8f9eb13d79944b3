// NB428 line by line. The manager has set the inputs (the T1's lines, m_facts
// and the two flags) before each step; see TaxData_NB_Tax.h for the order.
#include "Prov428Credits.h"
#include "ProvPoliticalCredit.h"
#include "TaxData_NB_Tax.h"
#include <algorithm>

using namespace NewBrunswickFigures;
namespace Credits = Prov428Credits;
using ProvField::atLeastZero;
using ProvField::setZero;

bool TaxData_NB_Tax::inNewBrunswick() const { return getMainTaxProvince() == PROV_NB; }

bool TaxData_NB_Tax::takesSpouseReduction() const
{
    return !fld_bClaimLowIncCredit.isChecked() && !m_facts.bankrupt && (m_facts.hasSpouse || m_widowed);
}

int TaxData_NB_Tax::CalculateBeforeS11()
{
    calculatePartA();                                           // lines 2 to 8

    // Part B
    calculateBasicAndAgeAmounts();                              // lines 9 and 10
    calculateSpouseAmount();                                    // lines 11 to 13
    m_eligibleDependantWorksheet = calculateEligibleDependantAmount();  // lines 14 to 16
    fld_infirmdep_amount = Credits::dependantWorksheets(fld_5820_dep, 3, kInfirmDependantBase, kInfirmDependantMax,
                                                        fld_5816_dep.fld_depIndex, m_eligibleDependantWorksheet,
                                                        m_facts, GetDepInfo());  // line 17
    fld_after_58200 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount
                      + fld_infirmdep_amount;                   // line 18
    fld_58315 = fld_ws_b58315.isChecked() ? kVolunteerAmount : 0.0;  // line 23
    fld_58316 = fld_ws_b58316.isChecked() ? kVolunteerAmount : 0.0;  // line 24
    fld_after_58316 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_58315
                      + fld_58316;                              // line 25
    fld_b4_58360 = fld_after_58200 + fld_after_58316;           // line 26
    fld_b4_58360_1 = fld_b4_58360.value();                      // line 27
    fld_caregiver = Credits::caregiver(fld_5840_dep, 3, fld_5816_dep, kCredits, m_facts, GetDepInfo());  // line 29
    if (!inNewBrunswick())
        fld_pension_inc = 0.0;                                  // line 28
    fld_after_58400 = fld_pension_inc + fld_b4_58360 + fld_caregiver;  // line 30
    calculateDisabilityAmounts();                               // lines 31 and 32
    return 0;
}

int TaxData_NB_Tax::CalculateBeforeForeignTaxCredit()
{
    calculateMedicalExpenses();                                              // lines 39 to 46
    calculateTuitionCarried();                                               // line 36
    fld_after_58480 = fld_after_58400 + fld_disability + fld_disability_transfer;            // line 33
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_58600 + fld_spouse_transfer;  // line 38
    calculateCredits(fld_b4_med);                        // lines 47 to 53

    // Part C
    calculateTaxBeforeCredits();                                             // lines 54 to 57
    fld_before_6152 = atLeastZero(fld_after_6151 - fld_6150);                // line 58
    fld_before_6152_1 = fld_before_6152.value();                             // line 59
    calculateDividendCredit(inNewBrunswick());                               // line 60
    fld_6154 = kMinTaxRate * fld_F427FromS1;                                 // line 61
    fld_after_6154 = fld_6152 + fld_6154;                                    // line 62
    fld_before_AMT = atLeastZero(fld_before_6152 - fld_after_6154);          // line 63
    calculateMinimumTax(kMinTaxRate);                                        // lines 64 and 65
    return 0;
}

int TaxData_NB_Tax::CalculateBeforeT1258()
{
    // The program makes no multiple-jurisdiction form: these lines stay empty.
    setZero({&fld_t2203_nb_49, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_nb_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});
    fld_after_T2036 = atLeastZero(fld_after_AMT - fld_fromT2036);            // line 67

    // A couple chooses which of the two claims the low-income tax reduction; a
    // person without a spouse at the end of the year always claims it.
    if (!m_facts.hasSpouse)
        fld_bClaimLowIncCredit = true;

    // Line 68: the spouse's unused reduction, none for a person who claims the
    // reduction, is bankrupt or has had no spouse in the year.
    if (takesSpouseReduction())
        fld_6156.floorAtZero();
    else
        fld_6156 = 0.0;
    fld_after_6156 = atLeastZero(fld_after_T2036 - fld_6156);                // line 69
    fld_after_6156_forprint = fld_after_6156.value();                        // line 76

    workOutFamilyIncome();                                                   // lines 72, 74 and 75
    fld_adjusted_family_income_1 = fld_adjusted_family_income.value();       // line 81

    // Low-income tax reduction, lines 77 to 86
    fld_lowinc_baseamt = kLowIncomeBase;                                     // line 82
    fld_lowinc_rate = kLowIncomeRate;                                        // line 84
    fld_b4_lowinc_rate = atLeastZero(fld_adjusted_family_income - fld_lowinc_baseamt);  // line 83
    fld_b4_lowinc_reduction = fld_b4_lowinc_rate * fld_lowinc_rate;          // line 85
    if (fld_bClaimLowIncCredit.isChecked() && !m_facts.bankrupt) {
        fld_6157 = kLowIncomeReduction;                                                          // line 77
        fld_6158 = m_facts.hasSpouse || m_widowed ? kLowIncomeReduction : 0.0;                    // line 78
        fld_6159 = m_eligibleDependantClaimed ? kLowIncomeReduction : 0.0;                       // line 79
        fld_after_6159 = std::min(kLowIncomeReductionMax, fld_6157 + fld_6158 + fld_6159);       // line 80
        fld_lowinc_reduction = atLeastZero(fld_after_6159 - fld_b4_lowinc_reduction);            // line 86
    } else {
        setZero({&fld_6157, &fld_6158, &fld_6159, &fld_after_6159, &fld_lowinc_reduction});
    }
    fld_before_6155 = atLeastZero(fld_after_6156 - fld_lowinc_reduction);    // line 87

    fld_6155.floorAtZero();                                                  // line 91
    fld_polcredit = ProvPoliticalCredit::credit(fld_6155, kPoliticalBands, kPoliticalMax);  // line 92
    fld_before_6167 = atLeastZero(fld_before_6155 - fld_polcredit);          // line 93
    fld_6167.floorAtZero();                                                  // line 94
    fld_6167.capAt(kLabourSponsoredMax);
    fld_after_6167 = atLeastZero(fld_before_6167 - fld_6167);                // line 95
    return 0;
}

int TaxData_NB_Tax::CalculateTax()
{
    fld_nbtax = atLeastZero(fld_after_6167 - fld_fromT1258);                 // line 97
    fld_b4_unused_lowinccredit_A = fld_lowinc_reduction.value();             // line 88
    fld_b4_unused_lowinccredit_B = fld_after_6156.value();                   // line 89
    fld_unused_lowinccredit = atLeastZero(fld_b4_unused_lowinccredit_A - fld_b4_unused_lowinccredit_B);  // line 90
    return 0;
}
