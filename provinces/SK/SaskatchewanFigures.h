#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include "ProvPoliticalCredit.h"
#include <array>

// Saskatchewan's figures for the 2024 tax year, each named by what it is. The
// forms and the manager read them from here only. (The increases of the
// Saskatchewan Affordability Act to the basic, spouse, child and senior amounts
// and to the active families benefit apply from 2025.)
namespace SaskatchewanFigures {

// Tax on taxable income (SK428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 3> kBrackets = {{
    {0.0, 0.105, 0.0},
    {52057.0, 0.125, 5465.99},
    {148734.0, 0.145, 17550.61},
}};
constexpr double kLowestRate = 0.105;
constexpr double kFirstBracketTop = 52057.0;

// Non-refundable credits (SK428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    18491.0,                  // basic personal amount
    5633.0, 41933.0, 0.15,    // age amount, its income threshold and reduction rate
    20340.0, 18491.0,         // spouse amount: base (reduced by the spouse's net income) and maximum
    20340.0, 18491.0,         // eligible dependant: base and maximum
    29499.0, 10894.0,         // caregiver: income limit and maximum per dependant
    10894.0, 10894.0, 3191.0,  // disability amount, supplement under 18, care expense base
    1000.0,                   // pension income amount
    0.0,                      // no adoption expenses line
    0.03, 2610.0,             // medical expenses: 3% of net income, at most 2,610
    0.11, 0.02519,            // dividend tax credit: eligible, other than eligible
    0.105, 0.145,             // donations: first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.475};

constexpr double kInfirmDependantBase = 18624.0;  // line 58200: income limit per infirm dependant,
constexpr double kInfirmDependantMax = 10894.0;   //   and the most per dependant
constexpr double kDependentChildAmount = 7015.0;  // line 58210, per child 18 or younger
constexpr int kDependentChildMaxAge = 18;
constexpr double kSeniorSupplement = 1487.0;      // line 58220, 65 or older
constexpr double kVolunteerAmount = 3000.0;       // lines 58315, 58316 and 58317, each
constexpr double kFirstHomeBuyersMax = 10000.0;   // line 58357
constexpr double kSpouseUnder18DisabilityMax = 21788.0;  // Saskatchewan Schedule 2 line 5, spouse under 18

// Saskatchewan tax (SK428 Part C).
constexpr double kMinTaxCarryoverRate = 0.5;      // line 64: federal carryover x 50%
constexpr double kAdditionalTaxForAMTRate = 0.5;  // line 67: of the T691 amount
// Political contribution credit: 75% of the first 400, 50% of the next 350,
// one third of the next 525, at most 650 (reached at 1,275).
inline const std::array<ProvPoliticalCredit::Band, 3> kPoliticalBands = {{
    {0.0, 0.75, 0.0},
    {400.0, 0.5, 300.0},
    {750.0, 1.0 / 3.0, 475.0},
}};
constexpr double kPoliticalMaxCredit = 650.0;
constexpr double kVentureCapitalMax = 875.0;  // lines 74 and 75, each and together

// Active families benefit: per child, the activity fees less reimbursements up
// to this much (more for a child with a disability), when the adjusted family
// income is not above the limit.
constexpr double kActiveFamiliesMax = 150.0;
constexpr double kActiveFamiliesDisabledMax = 200.0;
constexpr double kActiveFamiliesIncomeLimit = 60000.0;
constexpr int kActiveFamiliesMaxAge = 18;

// Graduate retention program (RC360): the tuition rebate of each program type
// (1 to 4) and the share of the eligible tuition credited in the year. The 2024
// RC360 takes column 3 from the "Eligibility Maximum" of the graduate's 2024
// certificate and prints no table, so these fill the box only while it is
// empty; the higher maximums for graduates from October 1, 2024 (a regulation
// of 2025) come in as the certificate states them.
inline const std::array<double, 4> kGraduateRebateMax = {{3000.0, 6400.0, 15000.0, 20000.0}};
constexpr double kGraduateYearlyRate = 0.10;

// Farm and small business capital gains tax credit (T1237): the part of the
// eligible gains that is taxable.
constexpr double kCapitalGainsInclusion = 0.5;

// Mineral exploration tax credit (T1279): share of the eligible amounts.
constexpr double kMineralExplorationRate = 0.30;

// Home renovation expenses (Saskatchewan Schedule 12, for renovations of 2021
// and 2022): at most this much, less the base amount.
constexpr double kHomeRenovationMax = 10000.0;
constexpr double kHomeRenovationBase = 1000.0;

} // namespace SaskatchewanFigures
