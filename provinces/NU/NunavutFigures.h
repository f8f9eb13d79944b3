#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include "ProvPoliticalCredit.h"
#include <array>

// Nunavut's figures for the 2024 tax year, each named by what it is. The forms
// and the manager read them from here only.
namespace NunavutFigures {

// Tax on taxable income (NU428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 4> kBrackets = {{
    {0.0, 0.04, 0.0},
    {53268.0, 0.07, 2130.72},
    {106537.0, 0.09, 5859.55},
    {173205.0, 0.115, 11859.67},
}};
constexpr double kLowestRate = 0.04;
constexpr double kFirstBracketTop = 53268.0;

// Non-refundable credits (NU428 Part B). Nunavut has no adoption amount.
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    18767.0,                  // basic personal amount
    11980.0, 44325.0, 0.15,   // age amount, its income threshold and reduction rate
    18767.0, 18767.0,         // spouse amount: base and maximum
    18767.0, 18767.0,         // eligible dependant: base and maximum
    25424.0, 5758.0,          // caregiver: income threshold and maximum per dependant
    15973.0, 5758.0, 3373.0,  // disability amount, supplement under 18, care expense base
    2000.0,                   // pension income amount
    0.0,                      // adoption expenses: no Nunavut amount
    0.03, 2759.0,             // medical expenses: 3% of net income, at most 2,759
    0.0551, 0.0261,           // dividend tax credit: eligible, other than eligible
    0.04, 0.115,              // donations: the first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.445};

// Amount for infirm dependants age 18 or older (line 58200): income threshold
// and maximum per dependant.
constexpr double kInfirmDependantBase = 13929.0;
// Its own figure, not the caregiver maximum of 5,758: the two were indexed apart
// from amounts a dollar apart (the Nunavut territorial worksheet 5014-D of 2016:
// infirm dependants at most 4,668, caregiver at most 4,667), and 13,929 less the
// 2024 income threshold of 8,170 is 5,759.
constexpr double kInfirmDependantMax = 5759.0;
// Amount for young children less than 6 years of age (line 58230), per child.
constexpr double kYoungChildAmount = 1200.0;
constexpr int kYoungChildMaxAge = 5;

// Nunavut tax (NU428 Part C).
constexpr double kMinTaxCarryoverRate = 0.45;      // line 58: of federal line 40427
constexpr double kAdditionalTaxForAMTRate = 0.45;  // line 61: of the T691 amount
constexpr double kVolunteerFirefighterCredit = 703.0;  // line 62290

// Nunavut Schedule 2: the disability amount of a spouse under 18 (15,973 + 5,758).
constexpr double kSpouseUnder18DisabilityMax = 21731.0;

// Nunavut Schedule 11: education and textbook amounts per month of study, and
// the most that can be transferred.
constexpr double kPartTimeEducationMonth = 120.0;
constexpr double kPartTimeTextbookMonth = 20.0;
constexpr double kFullTimeEducationMonth = 400.0;
constexpr double kFullTimeTextbookMonth = 65.0;
constexpr double kTuitionTransferMax = 5000.0;
constexpr double kMonthsInYear = 12.0;

// Cost of living tax credit (Nunavut credits form): 2% of adjusted net income,
// at most 1,500; for single parents a supplement of 2% of adjusted net income
// above 60,000, at most 255.12.
constexpr double kCostOfLivingRate = 0.02;
constexpr double kCostOfLivingMax = 1500.0;
constexpr double kSupplementThreshold = 60000.0;
constexpr double kSupplementRate = 0.02;
constexpr double kSupplementMax = 255.12;

// Political contribution tax credit: all of the first 100, half of the next
// 800, at most 500 (reached at 900). Lines 22 to 26 of the credits form work
// the middle band.
constexpr double kPolFullCreditTop = 100.0;
constexpr double kPolHalfRate = 0.5;
constexpr double kPolMaxFrom = 900.0;
constexpr double kPolMaxCredit = 500.0;
inline const std::array<ProvPoliticalCredit::Band, 2> kPoliticalBands = {{
    {0.0, 1.0, 0.0},
    {kPolFullCreditTop, kPolHalfRate, kPolFullCreditTop},
}};

} // namespace NunavutFigures
