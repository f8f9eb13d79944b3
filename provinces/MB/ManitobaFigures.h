#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include <array>

// Manitoba's figures for the 2024 tax year, each named by what it is. The forms
// and the manager read them from here only.
namespace ManitobaFigures {

// Tax on taxable income (MB428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 3> kBrackets = {{
    {0.0, 0.108, 0.0},
    {47000.0, 0.1275, 5076.0},
    {100000.0, 0.174, 11833.50},
}};
constexpr double kLowestRate = 0.108;
constexpr double kFirstBracketTop = 47000.0;

// Non-refundable credits (MB428 Part B). The caregiver amount (line 58400)
// ends at a dependant's net income of 15,917.
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    15780.0,                 // basic personal amount
    3728.0, 27749.0, 0.15,   // age amount, its income threshold and reduction rate
    9134.0, 9134.0,          // spouse amount: base and maximum
    9134.0, 9134.0,          // eligible dependant: base and maximum
    15917.0, 3605.0,         // caregiver: net income at which it ends, and maximum
    6180.0, 3605.0, 2112.0,  // disability amount, supplement under 18, care expense base
    1000.0,                  // pension income amount
    10000.0,                 // adoption expenses per child
    0.03, 1728.0,            // medical expenses: 3% of net income, at most 1,728
    0.08, 0.007835,          // dividend tax credit: eligible, other than eligible
    0.108, 0.174,            // donations: the lower and the higher amount
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.504};

// Amount for infirm dependants age 18 or older (line 58200): the maximum, and
// the dependant's net income at which it ends.
constexpr double kInfirmMax = 3605.0;
constexpr double kInfirmIncomeEnd = 8720.0;
// Volunteer firefighters' and search and rescue volunteers' amounts (58315, 58316).
constexpr double kVolunteerAmount = 3000.0;

// Manitoba tax (MB428 Part C).
constexpr double kMinTaxCarryoverRate = 0.5;      // line 63: of T1 line 40427
constexpr double kAdditionalTaxForAMTRate = 0.5;  // line 66: of the T691 provincial amount
// Political contribution credit (line 69): 75% of the first 400, 50% of the
// next 350, one third of the next 1,575; 1,000 from 2,325 up.
constexpr double kPolFirstTop = 400.0;
constexpr double kPolFirstRate = 0.75;
constexpr double kPolSecondTop = 750.0;
constexpr double kPolSecondRate = 0.5;
constexpr double kPolThirdTop = 2325.0;
constexpr double kPolThirdRate = 1.0 / 3.0;
constexpr double kPolMaxCredit = 1000.0;
constexpr double kLabourFundMax = 1800.0;          // line 60800
constexpr double kCommunityEnterpriseMax = 27000.0;  // line 60830
constexpr double kVentureCapitalMax = 120000.0;      // line 60850

// Manitoba Schedule 2: the disability amount of a spouse under 18 (6,180 + 3,605).
constexpr double kSpouseUnder18DisabilityMax = 9785.0;
// Manitoba Schedule 11: amounts per month and the most that can be transferred.
constexpr double kTuitionPartTimeMonth = 120.0;
constexpr double kTuitionFullTimeMonth = 400.0;
constexpr double kTuitionTransferMax = 5000.0;
constexpr double kMonthsInYear = 12.0;

// Family tax benefit (MB428-A).
constexpr double kFamilyBasicAmount = 2065.0;       // self, spouse, eligible dependant, age
constexpr double kFamilyDisabilityAmount = 2752.0;  // each disability claim, disabled dependant, child
constexpr double kFamilyReductionRate = 0.09;       // of net income

// MB479: personal tax credit.
constexpr double kPersonalBasicCredit = 195.0;      // self, spouse, eligible dependant
constexpr double kPersonalAgeCredit = 113.0;        // age 65, spouse age, each disability
constexpr double kPersonalDisabledDepCredit = 62.0;  // each disabled dependant 18 or older
constexpr double kPersonalChildCredit = 26.0;       // each dependent child 18 or younger
constexpr double kPersonalReductionRate = 0.01;     // of family income
// MB479: education property tax credit.
constexpr double kEduAdvanceMax = 350.0;
constexpr double kEduOccupancyShare = 0.5;
constexpr double kEduCredit = 350.0;
constexpr double kEduSeniorBase = 550.0;
constexpr double kEduSeniorReductionRate = 0.005;
constexpr double kDaysInYear = 366.0;
// MB479: renters tax credit, 525 a year (43.75 a month); seniors 825 less
// 0.75% of family income, the reduction at most 300.
constexpr double kRentSeniorBase = 825.0;
constexpr double kRentSeniorReductionRate = 0.0075;
constexpr double kRentSeniorReductionMax = 300.0;
constexpr double kRentMonthly = 43.75;
constexpr double kRentMonths = 12.0;
// MB479: seniors school tax rebate.
constexpr double kSeniorRebateShare = 0.5;
constexpr double kSeniorRebateMax = 235.0;
constexpr double kSeniorRebateThreshold = 40000.0;
constexpr double kSeniorRebateReductionRate = 0.01;
constexpr double kSeniorRebateIncomeLimit = 63500.0;
// MB479: school tax credit for homeowners, age 55 or older.
constexpr double kHomeownerSchoolCredit = 87.50;
constexpr double kHomeownerSchoolThreshold = 15000.0;
constexpr double kHomeownerSchoolReductionRate = 0.01;
constexpr int kHomeownerSchoolAge = 55;
// MB479: social assistance factor and the other credits.
constexpr double kSocialAssistanceFactorMax = 0.99;
constexpr double kPrimaryCaregiverCredit = 1400.0;
constexpr double kFertilityExpenseMax = 40000.0;
constexpr double kFertilityRate = 0.4;
constexpr double kFertilityCreditMax = 16000.0;
constexpr double kPrintingRate = 0.15;
constexpr double kTeachingExpenseMax = 1000.0;
constexpr double kTeachingRate = 0.15;

// Investment tax credits (T1256, T1256-1, T1256-2, T1241).
constexpr double kCedSlipMax = 27000.0;            // T1256 line 2 and line 3
// T1256-1: the slip credits of line 2 and line 2A are capped (225,000 is the
// most a year's shares earn); their total with last year's unused credit is not.
constexpr double kSbvcBeforeApril2021Max = 202500.0;  // T1256-1 line 2
constexpr double kSbvcAfterApril2021Max = 225000.0;   // T1256-1 line 2A, and the total of line 3
constexpr double kEspSuccessionMax = 202500.0;     // T1256-2 line 2
constexpr double kEspCooperativeMax = 27000.0;     // T1256-2 line 3
constexpr double kEspRefundableMax = 27000.0;      // T1256-2 line 6
constexpr double kEspNonRefundableMax = 67500.0;   // T1256-2 line 11
constexpr double kMineralExplorationRate = 0.3;    // T1241 line 3

// Green energy equipment (T1294) and book publishing (T1299) tax credits.
constexpr double kGreenEnergyRate = 0.15;
constexpr double kGeothermalRate = 0.075;
constexpr double kSolarThermalRate = 0.10;
constexpr double kBookContractedLabourRate = 0.65;
constexpr double kBookLabourRate = 0.40;
constexpr double kBookLabourCreditMax = 100000.0;
constexpr double kBookPrintingBonusRate = 0.15;

// T1005 tuition fee income tax rebate (ended after 2017): the worksheet's rates
// and limits, and the first graduation year the form accepts.
constexpr double kTuitionRebateRate = 0.1;
constexpr double kTuitionRebateYearMax = 500.0;
constexpr double kTuitionRebateLifetimeRate = 0.6;
constexpr double kTuitionRebateLifetimeMax = 25000.0;
constexpr int kTuitionRebateFirstYear = 2009;

// Children's arts and cultural activity amount: the most the check allows a child.
constexpr double kArtsPerChild = 500.0;

} // namespace ManitobaFigures
