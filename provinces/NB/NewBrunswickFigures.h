#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include "ProvPoliticalCredit.h"
#include <array>

// New Brunswick's figures for the 2024 tax year, each named by what it is. The
// forms and the manager read them from here only.
namespace NewBrunswickFigures {

// Tax on taxable income (NB428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 4> kBrackets = {{
    {0.0, 0.094, 0.0},
    {49958.0, 0.14, 4696.05},
    {99916.0, 0.16, 11690.17},
    {185064.0, 0.195, 25313.85},
}};
constexpr double kLowestRate = 0.094;
constexpr double kFirstBracketTop = 49958.0;

// Non-refundable credits (NB428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    13044.0,                 // basic personal amount
    5878.0, 43763.0, 0.15,   // age amount, its income threshold and reduction rate
    11246.0, 10223.0,        // spouse amount: base and maximum
    11246.0, 10223.0,        // eligible dependant: base and maximum
    25103.0, 5686.0,         // caregiver (line 58400): income limit and maximum
    9747.0, 5686.0, 3330.0,  // disability amount, supplement under 18, care expense base
    1000.0,                  // pension income amount
    0.0,                     // no adoption amount in New Brunswick
    0.03, 2724.0,            // medical expenses: 3% of net income, at most 2,724
    0.14, 0.0275,            // dividend tax credit: eligible, other than eligible
    0.094, 0.1795,           // donations: the first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.525};

// Amount for infirm dependants age 18 or older (line 58200): income limit and maximum.
constexpr double kInfirmDependantBase = 13753.0;
constexpr double kInfirmDependantMax = 5686.0;
// Volunteer firefighters' (58315) and search and rescue volunteers' (58316) amounts.
constexpr double kVolunteerAmount = 5000.0;

// NB Schedule 2: a spouse under 18 may transfer the disability amount with the supplement.
constexpr double kSpouseUnder18DisabilityMax = 15433.0;
// Tuition a student may transfer to a spouse, parent or grandparent (NB Schedules 2 and 11).
constexpr double kTuitionTransferMax = 5000.0;

// New Brunswick tax (NB428 Part C).
constexpr double kMinTaxRate = 0.57;  // minimum tax carryover and additional tax for minimum tax

// Low-income tax reduction: each reduction, their total, and the family income
// above which 3% of the excess comes off.
constexpr double kLowIncomeReduction = 781.0;
constexpr double kLowIncomeReductionMax = 1562.0;
constexpr double kLowIncomeBase = 21343.0;
constexpr double kLowIncomeRate = 0.03;

// Political contribution credit: 75% of the first 200, 50% of the next 350,
// one third of the next 525; at most 500 (reached at 1,075).
inline const std::array<ProvPoliticalCredit::Band, 3> kPoliticalBands = {{
    {0.0, 0.75, 0.0},
    {200.0, 0.5, 150.0},
    {550.0, 1.0 / 3.0, 325.0},
}};
constexpr double kPoliticalMax = 500.0;

// Labour-sponsored venture capital fund credit claimed in the year.
constexpr double kLabourSponsoredMax = 2000.0;

// NB Schedule 12, seniors' home renovation credit: a rate on eligible expenses up to a maximum.
constexpr double kRenovationExpenseMax = 10000.0;
constexpr double kRenovationRate = 0.10;

// T1258, small business investor credit claimed in the year.
constexpr double kSmallBusinessInvestorMax = 125000.0;

} // namespace NewBrunswickFigures
