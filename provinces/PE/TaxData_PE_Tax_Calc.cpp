// PE428 line by line. The manager has set the inputs (the T1's lines and
// m_facts) before each step; see TaxData_PE_Tax.h for the order.
#include "Dependants.h"
#include "PrinceEdwardIslandFigures.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "TaxData_PE_Tax.h"
#include <algorithm>

using namespace PrinceEdwardIslandFigures;
namespace Credits = Prov428Credits;
using ProvField::atLeastZero;
using ProvField::setZero;

int TaxData_PE_Tax::CalculateBeforeS11()
{
    calculatePartA();                                 // lines 2 to 8

    // Part B, lines 9 to 34 (what Schedule PE(S11) line 8 takes)
    calculateBasicAndAgeAmounts();                    // lines 9 and 10
    CalculateSpouseAmount();                          // lines 11 to 13
    calculateEligibleDependantAmount();               // lines 14 to 16
    CalculateLine5820ByWorkSheet();                   // line 17
    CalculateYoungChildren();                         // line 18
    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount
                      + fld_infirmdep_amount + fld_YoungChild_Amount;                   // line 19
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;  // line 24
    fld_b4_58360 = fld_after_58230 + fld_after_58305;                                   // line 25
    fld_b4_58360_1 = fld_b4_58360.value();                                              // line 26
    if (!inPrinceEdwardIsland())
        setZero({&fld_pension_inc, &fld_5850});
    fld_58365.floorAtZero();                                                            // line 28
    CalculateLine5840ByWorkSheet();                                                     // line 29
    fld_after_58400 = fld_b4_58360_1 + fld_pension_inc + fld_58365 + fld_caregiver;     // line 30
    calculateDisabilityAmounts();                                                       // lines 31 and 32
    fld_5850.floorAtZero();                                                             // line 33
    fld_5850.capAt(kTeacherSupplyMax);
    fld_after_58500 = fld_after_58400 + fld_disability + fld_disability_transfer + fld_5850;  // line 34
    return 0;
}

// Claimed through Schedule 5, and only by a person who can claim a spouse.
void TaxData_PE_Tax::CalculateSpouseAmount()
{
    if (!m_canClaimSpouse)
        fld_bclaimspouseamount = false;
    double base = 0.0;
    fld_spouse_amount = Credits::spouseAmount(kCredits, m_facts, fld_bclaimspouseamount.isChecked(),
                                              fld_Spouse236FromT1, base);
    fld_spouse_baseamt = base;
}

// Each infirm dependant less what the eligible dependant claim for the same
// dependant took.
void TaxData_PE_Tax::CalculateLine5820ByWorkSheet()
{
    fld_infirmdep_amount = Credits::dependantWorksheets(wsInfirmDep, kDependantWorksheets, kInfirmDependantLimit,
                                                        kInfirmDependantMax, wsDepAmt.fld_depIndex,
                                                        wsDepAmt.amount(), m_facts, GetDepInfo());
}

// $100 for each month of the year a child was under 6; the preparer's month
// count stands while "overwrite" is ticked. Only in Prince Edward Island.
void TaxData_PE_Tax::CalculateYoungChildren()
{
    if (!fld_YoungChild_Month_overwrite.isChecked())
        fld_YoungChild_Month = youngChildMonths();
    fld_YoungChild_Month.floorAtZero();
    if (!inPrinceEdwardIsland())
        fld_YoungChild_Month = 0.0;
    fld_YoungChild_Amount = kYoungChildPerMonth * fld_YoungChild_Month;  // line 18
}

// Whole months of the year each child of the dependants was under 6: every
// month for a child aged 1 to 5, the months after the month of birth for a
// child born in the year, the months before the month of the sixth birthday.
int TaxData_PE_Tax::youngChildMonths() const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return 0;
    int months = 0;
    for (int i = 1; i <= deps->count(); ++i) {
        const _OneDependantInfoStru* d = deps->dependant(i);
        if (!d || !d->isInUse() || !d->isChild() || !d->birthDate.isValid())
            continue;
        const int age = d->age();
        if (age == 0)
            months += 12 - d->birthDate.month();
        else if (age > 0 && age < kYoungChildAge)
            months += 12;
        else if (age == kYoungChildAge)
            months += d->birthDate.month() - 1;
    }
    return months;
}

void TaxData_PE_Tax::CalculateLine5840ByWorkSheet()
{
    fld_caregiver = Credits::dependantWorksheets(wsCaregiver, kDependantWorksheets, kCredits.caregiverBase,
                                                 kCredits.caregiverMax, wsDepAmt.fld_depIndex, wsDepAmt.amount(),
                                                 m_facts, GetDepInfo());
}

int TaxData_PE_Tax::CalculateBeforeForeignTaxCredit()
{
    // Part B, lines 35 to 54
    calculateTuitionCarried();                                                          // line 37
    fld_b4_med = fld_after_58500 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;  // line 39
    calculateMedicalExpenses();                                                         // lines 40 to 47
    calculateCredits(fld_b4_med);                                                       // lines 48 to 54

    // Part C
    calculateTaxBeforeCredits();                                                        // lines 55 to 58
    fld_b4_61520 = atLeastZero(fld_after_6151 - fld_6150_1);                            // line 59
    calculateDividendCredit(inPrinceEdwardIsland());                                    // line 60
    fld_6154 = kMinTaxRate * fld_427FromS1;                                             // line 61
    fld_after_6154 = fld_6152 + fld_6154;                                               // line 62
    fld_before_AMT = atLeastZero(fld_b4_61520 - fld_after_6154);                        // line 63
    calculateMinimumTax(kMinTaxRate);                                                   // lines 64 and 65
    // The program makes no multiple-jurisdiction form.
    setZero({&fld_t2203_pe_50, &fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
             &fld_t2203_after_DivCredit, &fld_t2203_not_pe_percent, &fld_t2203_line_tmp28, &fld_t2203_line_tmp29});

    // A couple chooses which of the two claims the low-income tax reduction; a
    // person without a spouse at the end of the year always claims it.
    if (!m_facts.hasSpouse)
        fld_bClaimLowIncCredit = true;
    // Line 66: the spouse's unused reduction, for a person who can claim a
    // spouse, is not bankrupt and does not claim the reduction in the province.
    if (inPrinceEdwardIsland() && m_facts.bankrupt)
        fld_bClaimLowIncCredit = false;
    if (!inPrinceEdwardIsland())
        fld_bClaimLowIncCredit = false;
    const bool keepsSpouseTransfer =
        m_canClaimSpouse && !m_facts.bankrupt && !fld_bClaimLowIncCredit.isChecked();
    if (!keepsSpouseTransfer)
        fld_6342 = 0.0;
    fld_6342.floorAtZero();                                                             // line 66
    fld_tax_b4_lowinccredit = atLeastZero(fld_after_AMT - fld_6342);                    // line 67
    CalculateLowIncomeTaxReduction();                                                   // lines 68 to 87
    fld_before_T2036 = atLeastZero(fld_Line62 - fld_lowincome_tax_reduction);           // line 88
    return 0;
}

void TaxData_PE_Tax::CalculateLowIncomeTaxReduction()
{
    fld_Line62 = fld_tax_b4_lowinccredit.value();                                       // line 74
    if (!fld_bClaimLowIncCredit.isChecked()) {
        setZero({&fld_after_t1_213, &fld_after_UCCB, &fld_spouse_after_t1_213, &fld_spouse_after_UCCB,
                 &fld_adjusted_family_income, &fld_adjusted_family_inc_1, &fld_after_lowinc_baseamt, &fld_63,
                 &fld_63370, &fld_63380, &fld_63390, &fld_63400, &fld_63410, &fld_6099, &fld_6099_credit,
                 &fld_after_6099, &fld_lowincome_tax_reduction});
        return;
    }
    workOutFamilyIncome();                                                              // lines 70, 72 and 73

    fld_63370 = kReductionBasic;                                                        // line 75
    fld_63380 = m_facts.age65OrOver ? kReductionAge : 0.0;                              // line 76
    const bool spouseCounts = m_facts.hasSpouse && !fld_spouseinprison.isChecked();
    fld_63390 = spouseCounts ? kReductionSpouse : 0.0;                                  // line 77
    fld_63400 = spouseCounts && m_spouse65OrOver ? kReductionSpouseAge : 0.0;           // line 78
    fld_63410 = !spouseCounts && ProvChecks::nonZero(fld_dep_amount) ? kReductionDependant : 0.0;  // line 79
    if (!fld_6099_overwrite.isChecked()) {
        const DependantInfoStruct* deps = GetDepInfo();
        int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, kReductionChildMaxAge) : 0;
        if (ProvChecks::nonZero(fld_63410))
            --children;  // the child claimed as eligible dependant
        fld_6099 = std::max(0, children);
    }
    fld_6099.floorAtZero();
    fld_6099_credit = kReductionPerChild * fld_6099;                                    // line 80
    fld_after_6099 = fld_63370 + fld_63380 + fld_63390 + fld_63400 + fld_63410 + fld_6099_credit;  // line 81
    fld_adjusted_family_inc_1 = fld_adjusted_family_income.value();                     // line 82
    fld_after_lowinc_baseamt = atLeastZero(fld_adjusted_family_inc_1 - kReductionIncomeBase);  // line 84
    fld_63 = kReductionRate * fld_after_lowinc_baseamt;                                 // line 86
    fld_lowincome_tax_reduction = atLeastZero(fld_after_6099 - fld_63);                 // line 87
}

int TaxData_PE_Tax::CalculateTax()
{
    if (!inPrinceEdwardIsland())
        fld_foreign_taxcredit = 0.0;
    fld_after_T2036 = atLeastZero(fld_before_T2036 - fld_foreign_taxcredit);            // line 90
    CalculatePoliticalCredit();                                                         // lines 91 and 92
    fld_after_polcredit = atLeastZero(fld_after_T2036 - fld_polcredit);                 // line 93
    fld_6350.floorAtZero();                                                             // line 94
    fld_6350.capAt(kEquityCreditMax);
    fld_after_6350.floorAtZero();                                                       // line 95
    fld_equit_taxcredit = std::min(kEquityCreditMax, fld_6350 + fld_after_6350);        // line 96
    fld_PE_tax = atLeastZero(fld_after_polcredit - fld_equit_taxcredit);                // line 97

    if (!inPrinceEdwardIsland())
        fld_bFireFighterCredit = false;
    fld_6351 = fld_bFireFighterCredit.isChecked() ? kFirefighterCredit : 0.0;           // line 98

    // What the spouse may claim of the reduction this person cannot use.
    fld_lowincome_tax_reduction_1 = fld_lowincome_tax_reduction.value();                // line 99
    fld_tax_b4_lowinccredit_1 = fld_after_AMT.value();                                  // line 100
    fld_unused_lowinccredit = atLeastZero(fld_lowincome_tax_reduction_1 - fld_tax_b4_lowinccredit_1);  // line 101

    double months = 0.0;
    for (const ChildRow& row : m_children)
        months += row.months;
    fld_child_months_total = months;
    return 0;
}

// 75% of the first 100, 50% of the next 450, 33.33% of the next 600; above
// 1,150 the maximum.
void TaxData_PE_Tax::CalculatePoliticalCredit()
{
    fld_6338.floorAtZero();
    const double contributions = fld_6338;
    double credit = kPoliticalMax;
    if (contributions <= kPoliticalFullAbove) {
        const PoliticalBand* band = &kPoliticalBands.back();
        for (const PoliticalBand& b : kPoliticalBands)
            if (contributions > b.above) {
                band = &b;
                break;
            }
        credit = band->below + band->rate * (contributions - band->above);
    }
    fld_polcredit = std::min(kPoliticalMax, credit);                                    // line 92
}
