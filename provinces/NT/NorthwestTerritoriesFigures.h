#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include "ProvPoliticalCredit.h"
#include <array>

// The Northwest Territories' figures for the 2024 tax year, each named by what
// it is. The forms and the manager read them from here only.
namespace NorthwestTerritoriesFigures {

// Tax on taxable income (NT428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 4> kBrackets = {{
    {0.0, 0.059, 0.0},
    {50597.0, 0.086, 2985.22},
    {101198.0, 0.122, 7336.91},
    {164525.0, 0.1405, 15062.80},
}};
constexpr double kLowestRate = 0.059;
constexpr double kFirstBracketTop = 50597.0;

// Non-refundable credits (NT428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    17373.0,                  // basic personal amount
    8498.0, 44325.0, 0.15,    // age amount, its income threshold and reduction rate
    17373.0, 17373.0,         // spouse amount: base and maximum
    17373.0, 17373.0,         // eligible dependant: base and maximum
    25424.0, 5758.0,          // caregiver: base (income threshold 19,666 + 5,758) and maximum
    14088.0, 5758.0, 3373.0,  // disability amount, supplement under 18, care expense base
    1000.0,                   // pension income amount
    0.0,                      // no adoption amount
    0.03, 2759.0,             // medical expenses: 3% of net income, at most 2,759
    0.115, 0.06,              // dividend tax credit: eligible, other than eligible
    0.059, 0.1405,            // donations: first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.4705};

// Infirm dependants age 18 or older (line 58200): base and maximum per dependant.
constexpr double kInfirmDependantBase = 13929.0;
// Its own figure, not the caregiver maximum of 5,758: the two were indexed apart
// from amounts a dollar apart (the Nunavut territorial worksheet 5014-D of 2016:
// infirm dependants at most 4,668, caregiver at most 4,667), and 13,929 less the
// 2024 income threshold of 8,170 is 5,759.
constexpr double kInfirmDependantMax = 5759.0;
// Schedule NT(S2) line 59070: the spouse's disability amount, with the
// supplement for a spouse under 18 (14,088 + 5,758).
constexpr double kSpouseUnder18DisabilityMax = 19846.0;
// Schedule NT(S11): tuition and education amounts one may transfer.
constexpr double kTuitionTransferMax = 5000.0;
constexpr double kPartTimeMonthAmount = 120.0;
constexpr double kFullTimeMonthAmount = 400.0;
constexpr double kMonthsInYear = 12.0;

// Medical expenses of other dependants (line 58729): the threshold, the rate
// on the dependant's net income and the claim limit per dependant.
constexpr double kMedOtherDepThreshold = 2759.0;
constexpr double kMedOtherDepMaxClaim = 5000.0;

// Northwest Territories tax (NT428 Part C).
constexpr double kMinTaxCarryoverRate = 0.45;     // line 57: federal carryover x 45%
constexpr double kAdditionalTaxForAMTRate = 0.45; // line 60: T691 amount x 45%

// Political contribution tax credit (line 65): all of the first 100, half of
// the next 800, at most 500.
inline const std::array<ProvPoliticalCredit::Band, 2> kPoliticalBands = {{
    {0.0, 1.0, 0.0},
    {100.0, 0.5, 100.0},
}};
constexpr double kPoliticalCreditMax = 500.0;

// Cost of living tax credit (NT479), by adjusted net income: each column
// starts above `from` with its base amount and its rate on the income above.
struct CostOfLivingColumn
{
    double from;
    double rate;
    double base;
};
inline const std::array<CostOfLivingColumn, 3> kCostOfLivingColumns = {{
    {0.0, 0.026, 0.0},
    {12000.0, 0.0125, 312.0},
    {48000.0, 0.01, 762.0},
}};
constexpr double kCostOfLivingCreditMax = 942.0;       // reached at 66,000
constexpr double kCostOfLivingChartTop = 66000.0;      // above it the chart is not worked
// Cost of living tax credit supplement: for self and for a spouse, claimed by
// one spouse for the family, for a person 18 or older at the end of the year.
constexpr double kCostOfLivingSupplement = 350.0;

} // namespace NorthwestTerritoriesFigures
