#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include <array>

// Alberta's figures for the 2024 tax year, each named by what it is. The forms
// and the manager read them from here only.
namespace AlbertaFigures {

// Tax on taxable income (AB428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 5> kBrackets = {{
    {0.0, 0.10, 0.0},
    {148269.0, 0.12, 14826.90},
    {177922.0, 0.13, 18385.26},
    {237230.0, 0.14, 26095.30},
    {355845.0, 0.15, 42701.40},
}};
constexpr double kLowestRate = 0.10;
constexpr double kFirstBracketTop = 148269.0;

// Non-refundable credits (AB428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    21885.0,                  // basic personal amount
    6099.0, 45400.0, 0.15,    // age amount, its income threshold and reduction rate
    21885.0, 21885.0,         // spouse amount: base and maximum
    21885.0, 21885.0,         // eligible dependant: base and maximum
    32811.0, 12669.0,         // caregiver: base (income threshold 20,142 + 12,669) and maximum
    16882.0, 12669.0, 3455.0, // disability amount, supplement under 18, care expense base
    1685.0,                   // pension income amount
    18975.0,                  // adoption expenses per child
    0.03, 2828.0,             // medical expenses: 3% of net income, at most 2,828
    0.0812, 0.0218,           // dividend tax credit: eligible, other than eligible
    0.60, 0.21,               // donations: first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.48};

// Infirm dependants age 18 or older (line 58200): base (income threshold
// 8,369 + 12,669) and maximum per dependant.
constexpr double kInfirmDependantBase = 21038.0;
constexpr double kInfirmDependantMax = 12669.0;
// Alberta Schedule 2 line 59070: the spouse's disability amount, with the
// supplement for a spouse under 18.
constexpr double kSpouseUnder18DisabilityMax = 29551.0;

// Medical expenses of other dependants (worksheets of line 58729): the
// threshold, the rate on the dependant's net income, no claim limit.
constexpr double kMedOtherDepThreshold = 2828.0;
constexpr double kMedOtherDepMaxClaim = 0.0;

// Alberta tax (AB428 Part C).
constexpr double kMinTaxCarryoverRate = 0.35;       // line 57: federal carryover x 35%
constexpr double kAdditionalTaxForAMTRate = 0.35;   // line 60: T691 base x 35%

// Political contributions tax credit (line 65): each tier starts at `from`
// with the credit of the tiers below and a rate on the contributions above it.
struct PoliticalTier
{
    double from;
    double rate;
    double creditBelow;
};
inline const std::array<PoliticalTier, 3> kPoliticalTiers = {{
    {0.0, 0.75, 0.0},
    {200.0, 0.50, 150.0},
    {1100.0, 0.3333, 600.0},
}};
constexpr double kPoliticalFullCreditFrom = 2300.0;  // contributions above this earn the maximum
constexpr double kPoliticalCreditMax = 1000.0;

// T79 (Alberta): the rate and the share of the year.
constexpr double kT79Rate = 0.10;

} // namespace AlbertaFigures
