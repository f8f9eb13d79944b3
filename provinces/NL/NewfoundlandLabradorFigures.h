#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include "ProvPoliticalCredit.h"
#include <array>

// Newfoundland and Labrador's figures for the 2024 tax year, each named by what
// it is. The forms and the manager read them from here only.
namespace NewfoundlandLabradorFigures {

// Tax on taxable income (NL428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 8> kBrackets = {{
    {0.0, 0.087, 0.0},
    {43198.0, 0.145, 3758.23},
    {86395.0, 0.158, 10021.79},
    {154244.0, 0.178, 20741.93},
    {215943.0, 0.198, 31724.36},
    {275870.0, 0.208, 43589.9},
    {551739.0, 0.213, 100970.65},
    {1103478.0, 0.218, 218491.06},
}};
constexpr double kLowestRate = 0.087;
constexpr double kFirstBracketTop = 43198.0;

// Non-refundable credits (NL428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    10818.0,                 // basic personal amount
    6905.0, 37842.0, 0.15,   // age amount, its income threshold and reduction rate
    9725.0, 8840.0,          // spouse amount: base and maximum
    9725.0, 8840.0,          // eligible dependant: base and maximum
    20224.0, 3435.0,         // caregiver (line 58400): income limit and maximum
    7299.0, 3435.0, 2920.0,  // disability amount, supplement under 18, care expense base
    1000.0,                  // pension income amount
    14599.0,                 // adoption expenses per child
    0.03, 2356.0,            // medical expenses: 3% of net income, at most 2,356
    0.063, 0.032,            // dividend tax credit: eligible, other than eligible
    0.087, 0.218,            // donations: the first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.548};

// Infirm dependants age 18 or older (line 58200): income limit and maximum.
constexpr double kInfirmDependantLimit = 10818.0;
constexpr double kInfirmDependantMax = 3435.0;
constexpr double kVolunteerAmount = 3000.0;  // lines 58315 and 58316

// NL Schedule 2: the disability amount a spouse under 18 transfers, with the
// supplement; tuition a student designates to the spouse.
constexpr double kSpouseUnder18DisabilityMax = 10734.0;
constexpr double kTuitionTransferMax = 5000.0;

// NL Schedule 11: education amount per month, part-time and full-time.
constexpr double kPartTimeMonthAmount = 60.0;
constexpr double kFullTimeMonthAmount = 200.0;
constexpr int kMonthsInYear = 12;

// Minimum tax: the share of the federal carryover (line 40427) and of the
// federal additional tax for minimum tax purposes (T691), 8.7% over the
// federal 15%.
constexpr double kMinTaxShare = 0.58;

// Political contribution credit: 75% of the first 100, 50% of the next 450 and
// one third of the next 600; at most 500 (reached at 1,150).
inline const std::array<ProvPoliticalCredit::Band, 3> kPoliticalBands = {{
    {0.0, 0.75, 0.0},
    {100.0, 0.5, 75.0},
    {550.0, 1.0 / 3.0, 300.0},
}};
constexpr double kPoliticalMax = 500.0;

// Venture capital tax credit claimed in the year.
constexpr double kVentureCapitalMax = 75000.0;

// Low-income tax reduction (NL428 lines 94 to 108).
constexpr double kLowIncomeBasic = 974.0;
constexpr double kLowIncomeSpouse = 544.0;
constexpr double kLowIncomeDependant = 544.0;
constexpr double kLowIncomeMax = 1518.0;
constexpr double kLowIncomeFamilyThreshold = 39551.0;  // with a spouse or an eligible dependant
constexpr double kLowIncomeSingleThreshold = 23390.0;
constexpr double kLowIncomeRate = 0.16;

// Credits form: physical activity tax credit on up to 2,000 of a family's expenses.
constexpr double kPhysicalActivityMax = 2000.0;
constexpr double kPhysicalActivityRate = 0.174;

// T1129: research and development tax credit.
constexpr double kResearchRate = 0.15;

// T1272 and T1297: the most of each credit claimed in the year.
constexpr double kEquityCreditMax = 50000.0;

} // namespace NewfoundlandLabradorFigures
