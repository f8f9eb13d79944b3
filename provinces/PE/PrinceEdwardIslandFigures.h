#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include <array>

// Prince Edward Island's figures for the 2024 tax year, each named by what it
// is. The forms and the manager read them from here only.
namespace PrinceEdwardIslandFigures {

// Tax on taxable income (PE428 Part A): threshold, rate, tax below the threshold.
// No surtax for 2024.
inline const std::array<ProvBracket, 5> kBrackets = {{
    {0.0, 0.0965, 0.0},
    {32656.0, 0.1363, 3151.30},
    {64313.0, 0.1665, 7466.15},
    {105000.0, 0.18, 14240.54},
    {140000.0, 0.1875, 20540.54},
}};
constexpr double kLowestRate = 0.0965;
constexpr double kFirstBracketTop = 32656.0;

// Non-refundable credits (PE428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    13500.0,                 // basic personal amount
    5595.0, 33740.0, 0.15,   // age amount, its income threshold and reduction rate
    12613.0, 11466.0,        // spouse amount: base and maximum
    12613.0, 11466.0,        // eligible dependant: base and maximum
    14399.0, 2446.0,         // caregiver (line 58400): income limit and maximum per dependant
    6890.0, 4019.0, 2354.0,  // disability amount, supplement under 18, care expense base
    1000.0,                  // pension income amount
    0.0,                     // no adoption expenses amount
    0.03, 1678.0,            // medical expenses: 3% of net income, at most 1,678
    0.105, 0.013,            // dividend tax credit: eligible, other than eligible
    0.0965, 0.1875,          // donations: the first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top
// rate (the surtax ended with 2024).
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.5175};

// Amount for infirm dependants age 18 or older (line 58200): income limit and
// maximum per dependant.
constexpr double kInfirmDependantLimit = 7412.0;
constexpr double kInfirmDependantMax = 2446.0;
// Amount for young children under 6 (lines 58229 and 58230), per month.
constexpr double kYoungChildPerMonth = 100.0;
constexpr int kYoungChildAge = 6;
// Children's wellness tax credit (line 58365): per child aged 0 to 17.
constexpr double kWellnessPerChild = 1000.0;
constexpr int kWellnessChildMaxAge = 17;
// Teacher school supply amount (line 58500).
constexpr double kTeacherSupplyMax = 500.0;
// Minimum tax carryover (line 61540) and additional tax for minimum tax purposes.
constexpr double kMinTaxRate = 0.575;

// Low-income tax reduction (PE428 lines 74 to 88).
constexpr double kReductionBasic = 350.0;         // line 63370
constexpr double kReductionAge = 250.0;           // line 63380
constexpr double kReductionSpouse = 350.0;        // line 63390
constexpr double kReductionSpouseAge = 250.0;     // line 63400
constexpr double kReductionDependant = 350.0;     // line 63410
constexpr double kReductionPerChild = 300.0;      // line 60999, each child aged 18 or younger
constexpr int kReductionChildMaxAge = 18;
constexpr double kReductionIncomeBase = 21500.0;  // adjusted family income from which it is reduced
constexpr double kReductionRate = 0.05;

// Political contribution credit: contributions above `above` earn `rate` on the
// part above it plus `below`; contributions above kPoliticalFullAbove earn the maximum.
struct PoliticalBand
{
    double above;
    double rate;
    double below;
};
inline const std::array<PoliticalBand, 3> kPoliticalBands = {{
    {550.0, 0.3333, 300.0},
    {100.0, 0.5, 75.0},
    {0.0, 0.75, 0.0},
}};
constexpr double kPoliticalFullAbove = 1150.0;
constexpr double kPoliticalMax = 500.0;

// Equity tax credit (lines 63500 and the unused credit of last year), together at most.
constexpr double kEquityCreditMax = 7000.0;
// Volunteer firefighter tax credit (line 63510, refundable).
constexpr double kFirefighterCredit = 1000.0;

// PE Schedule 11: education amount per month, part-time and full-time, the
// months a year holds, and the most a student may transfer.
constexpr double kEducationPartTimePerMonth = 120.0;
constexpr double kEducationFullTimePerMonth = 400.0;
constexpr double kMonthsInYear = 12.0;
constexpr double kTuitionTransferMax = 5000.0;

// PE Schedule 2: the spouse's disability amount, 18 or older and under 18
// (with the supplement).
constexpr double kSpouseDisabilityMax = 6890.0;
constexpr double kSpouseUnder18DisabilityMax = 10909.0;

} // namespace PrinceEdwardIslandFigures
