#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include <array>

// Ontario's figures for the 2024 tax year, each named by what it is. The forms
// and the manager read them from here only.
namespace OntarioFigures {

// Tax on taxable income (ON428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 5> kBrackets = {{
    {0.0, 0.0505, 0.0},
    {51446.0, 0.0915, 2598.02},
    {102894.0, 0.1116, 7305.52},
    {150000.0, 0.1216, 12562.54},
    {220000.0, 0.1316, 21074.54},
}};
constexpr double kLowestRate = 0.0505;
constexpr double kFirstBracketTop = 51446.0;

// Non-refundable credits (ON428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    12399.0,                // basic personal amount
    6054.0, 45068.0, 0.15,  // age amount, its income threshold and reduction rate
    11581.0, 10528.0,       // spouse amount: base and maximum
    11581.0, 10528.0,       // eligible dependant: base and maximum
    25838.0, 5844.0,        // caregiver: income limit and maximum
    10017.0, 5843.0, 3422.0,  // disability amount, supplement under 18, care expense base
    1714.0,                 // pension income amount
    15127.0,                // adoption expenses per child, as the 2024 ON428 prints it (line 58330)
    0.03, 2806.0,           // medical expenses: 3% of net income, at most 2,806
    0.10, 0.029863,         // dividend tax credit: eligible, other than eligible
    0.0505, 0.1116,         // donations: first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate (13.16% x 1.56: the surtax built in), the lowest, the dividend
// tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    0.2053, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.5353};

constexpr double kSpouseUnder18DisabilityMax = 15860.0;  // Ontario Schedule 2 line 59070 for a spouse under 18

// Medical expenses (ON428 line 58689 and 58729) through the T1's medical record:
// attendant-care caps (living, at death), van and moving caps, and the other
// dependants' rate, threshold and claim limit.
constexpr double kMedAttendantCap = 17147.0;
constexpr double kMedAttendantCapAtDeath = 34294.0;
constexpr double kMedVanCap = 8573.0;
constexpr double kMedMovingCap = 3429.0;
constexpr double kMedOtherDepThreshold = 2806.0;
constexpr double kMedOtherDepMaxClaim = 15127.0;

// Ontario tax (ON428 Part C).
constexpr double kMinTaxCarryoverRate = 0.3367;  // line 59: federal carryover x 33.67%
constexpr double kSurtaxFirstThreshold = 5554.0;
constexpr double kSurtaxFirstRate = 0.20;
constexpr double kSurtaxSecondThreshold = 7108.0;
constexpr double kSurtaxSecondRate = 0.36;
constexpr double kAdditionalTaxForAMTRate = 0.2463;  // of T691 line 95
constexpr double kBasicReduction = 286.0;
constexpr double kReductionPerDependant = 529.0;
constexpr double kFoodDonationRate = 0.25;

// Ontario health premium: premium income up to `upTo`, a fixed premium plus a
// rate on the income above `from`.
struct HealthPremiumBand
{
    double upTo;
    double fixed;
    double from;
    double rate;
};
inline const std::array<HealthPremiumBand, 10> kHealthPremium = {{
    {20000.0, 0.0, 0.0, 0.0},
    {25000.0, 0.0, 20000.0, 0.06},
    {36000.0, 300.0, 0.0, 0.0},
    {38500.0, 300.0, 36000.0, 0.06},
    {48000.0, 450.0, 0.0, 0.0},
    {48600.0, 450.0, 48000.0, 0.25},
    {72000.0, 600.0, 0.0, 0.0},
    {72600.0, 600.0, 72000.0, 0.25},
    {200000.0, 750.0, 0.0, 0.0},
    {200600.0, 750.0, 200000.0, 0.25},
}};
constexpr double kHealthPremiumTop = 900.0;

// Low-income individuals and families tax credit (ON428-A).
constexpr double kLiftRate = 0.0505;
constexpr double kLiftMax = 875.0;
constexpr double kLiftSingleThreshold = 32500.0;
constexpr double kLiftFamilyThreshold = 65000.0;
constexpr double kLiftReductionRate = 0.05;

// ON479 credits.
constexpr double kSeniorsCareRate = 0.25;
constexpr double kSeniorsCareMax = 1500.0;
constexpr double kSeniorsCareThreshold = 35000.0;
constexpr double kSeniorsCareReductionRate = 0.05;
constexpr int kSeniorsCareAge = 70;
constexpr double kTransitMax = 3000.0;
constexpr double kTransitRate = 0.15;
constexpr int kTransitOlderThan = 65;
constexpr double kFlowThroughRate = 0.05;
constexpr double kCoopPerPlacementMax = 3000.0;
// Political contribution credit: 75% of the first 486.62, 50% of the next
// 1,135.46, 33.33% of the rest, at most 1,622.08.
constexpr double kPolFirstTop = 486.62;
constexpr double kPolFirstRate = 0.75;
constexpr double kPolSecondBase = 364.97;
constexpr double kPolSecondRate = 0.5;
constexpr double kPolThirdFrom = 1622.08;
constexpr double kPolThirdBase = 932.70;
constexpr double kPolThirdRate = 0.3333;
constexpr double kPolMaxCredit = 1622.08;
// The contributions from which the credit is at its maximum, as the worksheet prints it.
constexpr double kPolMaxFrom = 3690.42;

// CARE credit (ON479-A): the rate falls by 2 points per step above each band's floor.
struct CareBand
{
    double above;
    double topRate;  // per cent
    double step;
};
inline const std::array<CareBand, 3> kCareBands = {{
    {60000.0, 49.0, 3600.0},
    {40000.0, 57.0, 5000.0},
    {20000.0, 73.0, 2500.0},
}};
constexpr double kCareTop = 150000.0;
constexpr double kCareLowRate = 75.0;
constexpr double kCareStepPoints = 2.0;

// Healthy homes renovation (Ontario Schedule 12, ended with 2016): eligible expenses limit.
constexpr double kHealthyHomesExpenseMax = 10000.0;

// Adoption: the most the two spouses' returns may claim together per child
// (the 2024 ON428 maximum, line 58330).
constexpr double kAdoptionCoupleMax = 15127.0;

// Ontario trillium benefit estimate (ON-BEN) for the benefit year July 2025 to
// June 2026, based on 2024 income.
constexpr double kOstcPerPerson = 371.0;
constexpr double kOstcSingleThreshold = 28506.0;
constexpr double kOstcFamilyThreshold = 35632.0;
constexpr double kOstcReductionRate = 0.04;
constexpr double kOeptcRentShare = 0.20;
constexpr double kOeptcStudentResidence = 25.0;
constexpr double kOeptcEnergyMax = 285.0;
constexpr double kOeptcPropertyCap = 927.0;
constexpr double kOeptcPropertyBase = 71.0;
constexpr double kOeptcSeniorPropertyCap = 570.0;
constexpr double kOeptcSeniorPropertyBase = 606.0;
constexpr int kOeptcSeniorAge = 64;
constexpr double kOeptcSingleThreshold = 28506.0;
constexpr double kOeptcSeniorSingleOrFamilyThreshold = 35632.0;
constexpr double kOeptcSeniorFamilyThreshold = 42758.0;
constexpr double kOeptcReductionRate = 0.02;
constexpr double kNoecSingle = 185.0;
constexpr double kNoecSingleThreshold = 49885.0;
constexpr double kNoecFamily = 285.0;
constexpr double kNoecFamilyThreshold = 64138.0;
constexpr double kNoecReductionRate = 0.01;

// Ontario child benefit estimate for the benefit year July 2025 to June 2026,
// which the 2024 return sets (as the trillium estimate above): a monthly
// amount per child (1,726.92 a year), reduced above the family income threshold.
constexpr double kChildBenefitMonthly = 143.91;
// The income threshold is the one published for July 2024 to June 2025; the
// figure for the later benefit year could not be confirmed.
constexpr double kChildBenefitThreshold = 25646.0;
constexpr double kChildBenefitMonthlyReduction = 0.006666667;

} // namespace OntarioFigures
