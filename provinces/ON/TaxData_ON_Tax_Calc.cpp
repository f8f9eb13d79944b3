// ON428 line by line. The manager has set the inputs (the T1's lines and
// m_facts) before each step; see TaxData_ON_Tax.h for the order.
#include "Money.h"
#include "OntarioFigures.h"
#include "OntarioSurtax.h"
#include "Prov428Credits.h"
#include "ProvChecks.h"
#include "TaxData_ON_Tax.h"
#include <algorithm>
#include <cmath>
#include <limits>

using namespace OntarioFigures;
namespace Credits = Prov428Credits;

using ProvField::atLeastZero;
using ProvField::setZero;

bool TaxData_ON_Tax::inOntario() const { return getMainTaxProvince() == PROV_ON; }

void TaxData_ON_Tax::CalculateBeforeOntS11()
{
    calculatePartA();                                         // lines 2 to 8

    // Part B
    calculateBasicAndAgeAmounts();                            // lines 9, 10
    calculateSpouseAmount();                                  // lines 11 to 13
    calculateEligibleDependantAmount();                       // lines 14 to 16
    fld_5819 = Credits::caregiver(fld_5819_dep, 4, fld_5816_dep, kCredits, m_facts, GetDepInfo());  // line 17
    calculateDisabilityAmounts();                                                    // lines 29, 30
}

void TaxData_ON_Tax::CalculateLine81(bool first)
{
    const bool ontario = inOntario();
    fld_5833 = ontario ? Credits::adoption(fld_ws58330, kCredits) : 0.0;  // line 23
    if (!ontario)
        fld_5836 = 0.0;                                                    // line 27

    calculateMedicalExpenses();                                            // lines 39 to 43

    fld_after_58185 = fld_5804 + fld_AgeAmount + fld_5812 + fld_5816 + fld_5819;                   // line 18
    fld_after_5833 = fld_5824 + fld_5824_rc269 + fld_5828 + fld_5832 + fld_5829 + fld_5833;       // line 24
    fld_b4_58360 = fld_after_58185 + fld_after_5833;                                             // line 25
    fld_b4_58360_1 = fld_b4_58360.value();                                                       // line 26
    fld_b4_58440 = fld_b4_58360 + fld_5836;                                                      // line 28
    fld_after_58480 = fld_b4_58440 + fld_DisabilityAmt + fld_5848;                               // line 31
    fld_b4_med = fld_after_58480 + fld_5852 + fld_5856 + fld_5864;                               // line 35
    calculateCredits(fld_b4_med);                                                                // lines 44 to 50

    // Part C
    fld_tax_calc_line8 = fld_tax_inc_tax.value();                        // line 51
    fld_nonref_credit_1 = fld_6150.value();                              // line 52
    fld_b4_61510 = atLeastZero(fld_tax_inc_tax - fld_6150);              // line 53
    fld_after_61510 = fld_b4_61510 + fld_61510;                          // line 55
    fld_61520 = ontario ? Credits::dividendCredit(fld_ws_6152, kCredits) : 0.0;  // line 57
    fld_b4_61520 = atLeastZero(fld_b4_61510);                            // line 56
    fld_temp48 = atLeastZero(fld_b4_61520 - fld_61520);                  // line 58
    fld_temp49 = kMinTaxCarryoverRate * fld_427FromS1;                   // line 59
    fld_6154 = std::min(fld_temp48.value(), fld_temp49.value());         // line 60
    fld_after_6154 = atLeastZero(fld_after_61510 - fld_6154);            // line 61
    fld_after_61540_1 = fld_after_6154.value();                          // line 62
    fld_after_61540_2 = fld_after_6154.value();                          // line 63
    fld_Line49 = fld_61510.value();                                      // line 64
    setZero({&fld_t2203_on_53, &fld_t2203_line58335836,
                           &fld_t2203_line58335836_credit, &fld_t2203_not_on_percent,
                           &fld_t2203_line_tmp28, &fld_t2203_line_tmp29,
                           &fld_t2203_line_splitinc_tax, &fld_t2203_line_adjontax});
    fld_ForSurtax = atLeastZero(fld_after_6154 - fld_61510);             // line 65
    const OntarioSurtax::Parts surtax = OntarioSurtax::on(fld_ForSurtax);
    fld_SurTax_1 = surtax.first;                                         // line 66
    fld_SurTax_2 = surtax.second;                                        // line 67
    fld_SurTax_Total = fld_SurTax_1 + fld_SurTax_2;                      // line 68
    fld_t2203_SurTax_Total = 0.0;
    fld_after_SurTax = fld_after_6154 + fld_SurTax_Total;                // line 69
    fld_61520_1 = fld_61520.value();                                     // line 70
    if (first) {
        fld_after_6152 = atLeastZero(fld_after_SurTax);
        calculateAMT();
        fld_after_TaxFromT691 = fld_after_6152.value();
    } else {
        fld_after_6152 = atLeastZero(fld_after_SurTax - fld_61520);      // line 71
        calculateAMT();                                                  // line 72
        fld_after_TaxFromT691 = fld_after_6152 + fld_TaxFromT691;        // line 73
    }

    // Tax reduction, lines 74 to 81
    const ProvReturnFacts& facts = m_facts;
    if (ontario) {
        fld_basic_reduction = kBasicReduction;                                      // line 74
        const bool noDependantReduction = facts.bankrupt || !facts.residentAllYear
                                          || (facts.hasSpouse && ProvChecks::exceeds(fld_Spouse236FromT1, facts.netIncomeForCredit));
        if (noDependantReduction) {
            fld_NumOfDepChildren = 0.0;
            fld_NumOfDisabledDep = 0.0;
        } else {
            if (!fld_6269_overwrite.isChecked())
                fld_NumOfDepChildren = double(facts.numDepChildren);
            if (!fld_6097_overwrite.isChecked())
                fld_NumOfDisabledDep = double(facts.numInfirmDeps);
        }
        fld_NumOfDepChildren.floorAtZero();
        fld_NumOfDisabledDep.floorAtZero();
        fld_DepChildren_Deduction = kReductionPerDependant * fld_NumOfDepChildren;  // line 75
        fld_DisabledDep_Deduction = kReductionPerDependant * fld_NumOfDisabledDep;  // line 76
        fld_Temp64 = fld_basic_reduction + fld_DepChildren_Deduction + fld_DisabledDep_Deduction;  // line 77
        fld_Temp65 = 2.0 * fld_Temp64;                                              // line 78
    } else {
        setZero({&fld_basic_reduction, &fld_NumOfDepChildren,
                               &fld_DepChildren_Deduction, &fld_NumOfDisabledDep,
                               &fld_DisabledDep_Deduction, &fld_Temp64,
                               &fld_Temp65});
    }
    // No reduction at all in the year of a bankruptcy, of arrival or of departure:
    // the 2024 ON428 enters 0 on line 80 for a person bankrupt at any time in the
    // year, and the 2024 Ontario information guide (5006-PC, tax reduction) says no
    // return for a year ending in 2024 may claim it, the basic 286 included.
    const bool reductionApplies = !facts.bankrupt && !facts.emigrant && !facts.immigrant && ontario
                                  && fld_TaxFromT691 < ProvChecks::kMargin;
    double tax = fld_after_TaxFromT691;
    if (reductionApplies) {
        fld_AfterT691_1 = fld_after_TaxFromT691.value();                        // line 79
        fld_reduction_claimed = atLeastZero(fld_Temp65 - fld_after_TaxFromT691);  // line 80
        tax = fld_after_TaxFromT691 - fld_reduction_claimed;
    } else {
        fld_reduction_claimed = 0.0;
        fld_AfterT691_1 = 0.0;
    }
    if (first)
        m_t2036BaseTax = tax;
    else
        fld_tax_after_reduction = tax;                                           // line 81
    fld_tax_after_reduction.floorAtZero();
}

// Additional tax for minimum tax purposes (line 72): 24.63% of T691 line 95,
// plus the surtax that amount would add.
void TaxData_ON_Tax::calculateAMT()
{
    // Each surtax part is a line in cents, as line 68 adds them: compared
    // unrounded, the parts would leave a cent of tax where there is none.
    const double additional = kAdditionalTaxForAMTRate * fld_Line95FromT691;
    const OntarioSurtax::Parts parts = OntarioSurtax::on(additional + fld_ForSurtax);
    const double withSurtax = RoundToCents(parts.first) + RoundToCents(parts.second);
    fld_TaxFromT691 = additional + atLeastZero(withSurtax - fld_SurTax_Total);
}

void TaxData_ON_Tax::CalculateForeignTaxCredit()
{
    if (!inOntario())
        fld_CreditFromT2036 = 0.0;
    fld_after_CreditFromT2036 = atLeastZero(fld_tax_after_reduction - fld_CreditFromT2036);  // line 83
}

void TaxData_ON_Tax::CalculateB4HealthPremium()
{
    fld_b4_62140 = fld_after_CreditFromT2036.value();                         // line 84
    fld_after_CreditFrom428A = atLeastZero(fld_b4_62140 - fld_62140);         // line 86
    if (inOntario()) {
        fld_FoodCredit = kFoodDonationRate * fld_62150;                       // line 87
    } else {
        fld_62150 = 0.0;
        fld_FoodCredit = 0.0;
    }
    fld_after_FoodCredit = atLeastZero(fld_after_CreditFrom428A - fld_FoodCredit);  // line 88
}

void TaxData_ON_Tax::CalculateTax()
{
    if (inOntario())
        calculateOHP();                                                       // line 89
    else
        fld_ohp = 0.0;
    fld_ontax = atLeastZero(fld_after_FoodCredit + fld_ohp);                  // line 90
}

double TaxData_ON_Tax::healthPremium(double income)
{
    for (const HealthPremiumBand& band : kHealthPremium)
        if (income <= band.upTo)
            return band.fixed + band.rate * std::max(0.0, income - band.from);
    return kHealthPremiumTop;
}

void TaxData_ON_Tax::calculateOHP()
{
    const double income = fld_t1_260 + m_splitIncomeForOHP;
    // The chart's bands in order; a band of a fixed premium has no working lines.
    struct Row
    {
        CFloatField* income;
        CFloatField* above;  // null for a band of a fixed premium
        CFloatField* rated;  // null for a band without that line
        CFloatField* premium;
        double from;
        double upTo;
    };
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {&fld_inc0_200, nullptr, nullptr, &fld_inc0_200_hp, -kNoLimit, 20000.0},
        {&fld_inc200_250, &fld_inc200_250_1, nullptr, &fld_inc200_250_hp, 20000.0, 25000.0},
        {&fld_inc250_360, nullptr, nullptr, &fld_inc250_360_hp, 25000.0, 36000.0},
        {&fld_inc360_385, &fld_inc360_385_1, &fld_inc360_385_2, &fld_inc360_385_hp, 36000.0, 38500.0},
        {&fld_inc385_480, nullptr, nullptr, &fld_inc385_480_hp, 38500.0, 48000.0},
        {&fld_inc480_486, &fld_inc480_486_1, &fld_inc480_486_2, &fld_inc480_486_hp, 48000.0, 48600.0},
        {&fld_inc486_720, nullptr, nullptr, &fld_inc486_720_hp, 48600.0, 72000.0},
        {&fld_inc720_726, &fld_inc720_726_1, &fld_inc720_726_2, &fld_inc720_726_hp, 72000.0, 72600.0},
        {&fld_inc726_2000, nullptr, nullptr, &fld_inc726_2000_hp, 72600.0, 200000.0},
        {&fld_inc2000_2006, &fld_inc2000_2006_1, &fld_inc2000_2006_2, &fld_inc2000_2006_hp, 200000.0, 200600.0},
        {&fld_inc2006_up, nullptr, nullptr, &fld_inc2006_up_hp, 200600.0, kNoLimit},
    };
    fld_inc_260 = income;
    const double premium = healthPremium(income);
    for (const Row& r : rows) {
        const bool inBand = income > r.from && income <= r.upTo;
        *r.income = inBand ? income : 0.0;
        if (r.above)
            *r.above = inBand ? income - r.from : 0.0;
        if (r.rated)
            *r.rated = inBand ? premium - healthPremium(r.from) : 0.0;
        *r.premium = inBand ? premium : 0.0;
    }
    fld_ohp = premium;
}
