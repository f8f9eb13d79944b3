#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include <array>

// Nova Scotia's figures for the 2024 tax year, each named by what it is. The
// forms and the manager read them from here only.
namespace NovaScotiaFigures {

// Tax on taxable income (NS428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 5> kBrackets = {{
    {0.0, 0.0879, 0.0},
    {29590.0, 0.1495, 2600.96},
    {59180.0, 0.1667, 7024.67},
    {93000.0, 0.175, 12662.46},
    {150000.0, 0.21, 22637.46},
}};
constexpr double kLowestRate = 0.0879;
constexpr double kFirstBracketTop = 29590.0;

// Non-refundable credits (NS428 Part B). Nova Scotia has no adoption amount.
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    8481.0,                 // basic personal amount (before its supplement)
    4141.0, 30828.0, 0.15,  // age amount, its income threshold and reduction rate
    9329.0, 8481.0,         // spouse amount: base and maximum
    9329.0, 8481.0,         // eligible dependant: base and maximum
    18575.0, 4898.0,        // caregiver: income limit and maximum
    7341.0, 3449.0, 2346.0,  // disability amount, supplement under 18, care expense base
    1173.0,                 // pension income amount
    0.0,                    // adoption expenses
    0.03, 1637.0,           // medical expenses: 3% of net income, at most 1,637
    0.0885, 0.0299,         // dividend tax credit: eligible, other than eligible
    0.0879, 0.21,           // donations: first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.54};

// Infirm dependants age 18 or older (line 58200): income limit and maximum.
constexpr double kInfirmDependantIncomeLimit = 8481.0;
constexpr double kInfirmDependantMax = 2798.0;

// The income-tested supplements, reduced at a rate on the taxable income above
// a threshold: the basic one (lines 58040, 58120 and 58160) and the age one
// (line 58080).
struct Supplement
{
    double max;
    double threshold;
    double rate;
};
constexpr Supplement kBasicSupplement = {3000.0, 25000.0, 0.06};
constexpr Supplement kAgeSupplement = {1465.0, 25000.0, 0.0293};

// Amount for young children (line 58230): per month.
constexpr double kYoungChildPerMonth = 100.0;
constexpr double kMonthsInYear = 12.0;
constexpr int kYoungChildAge = 6;  // children under this age

// Minimum tax carryover (line 61540) and additional tax for minimum tax (line 57):
// 57.5% of the federal amounts.
constexpr double kMinimumTaxRate = 0.575;

// Low-income tax reduction (lines 67 to 80).
constexpr double kLowIncomeBasic = 300.0;      // line 68
constexpr double kLowIncomeSpouse = 300.0;     // line 69
constexpr double kLowIncomeDependant = 300.0;  // line 70
constexpr double kLowIncomeMax = 600.0;        // line 71
constexpr double kLowIncomePerChild = 165.0;   // line 72
constexpr double kLowIncomeBase = 15000.0;     // line 75
constexpr double kLowIncomeRate = 0.05;        // line 77
constexpr int kLowIncomeMinAge = 19;           // unless with a spouse or a child

// Other Part C credits.
constexpr double kPoliticalRate = 0.75;        // line 81
constexpr double kPoliticalMax = 750.0;
constexpr double kFoodBankRate = 0.25;         // line 83
constexpr double kLabourSponsoredRate = 0.20;  // line 86
constexpr double kLabourSponsoredMax = 2000.0;
constexpr double kAgeTaxCredit = 1000.0;       // line 94: 65 or older,
constexpr double kAgeTaxCreditIncomeLimit = 24000.0;  // taxable income below this

// Nova Scotia Schedule 2: the spouse's amounts that may be transferred.
constexpr double kSpouseDisabilityUnder18Max = 7341.0 + 3449.0;  // line 59070 for a spouse under 18
constexpr double kTuitionTransferMax = 5000.0;                   // lines 59090 and 59200

// Nova Scotia Schedule 11: education amounts per month.
constexpr double kEducationFullTimeMonthly = 200.0;
constexpr double kEducationPartTimeMonthly = 60.0;

// NS479 credits.
constexpr double kVolunteerCredit = 500.0;       // line 62400
constexpr double kSportsArtsRate = kLowestRate;  // line 62410,
constexpr double kSportsArtsPerChildMax = 500.0;  // on at most this much per child
constexpr int kSportsArtsChildren = 6;

// Equity tax credit (T1285): the most claimed in a year.
constexpr double kEquityCreditYearMax = 17500.0;

} // namespace NovaScotiaFigures
