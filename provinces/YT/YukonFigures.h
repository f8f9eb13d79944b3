#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include "ProvPoliticalCredit.h"
#include <array>

// Yukon's figures for the 2024 tax year, each named by what it is. The forms
// and the manager read them from here only.
namespace YukonFigures {

// Tax on taxable income (YT428 Part A): threshold, rate, tax below the threshold.
// The tax below each threshold is the one before it plus the previous rate on
// the band, to the cent (55,867 x 6.4% = 3,575.49).
inline const std::array<ProvBracket, 5> kBrackets = {{
    {0.0, 0.064, 0.0},
    {55867.0, 0.09, 3575.49},
    {111733.0, 0.109, 8603.43},
    {173205.0, 0.128, 15303.88},
    {500000.0, 0.15, 57133.64},
}};
constexpr double kLowestRate = 0.064;
constexpr double kFirstBracketTop = 55867.0;
// The thresholds at which a Yukon marginal rate changes, as the couple optimiser
// combines them with the federal ones: the top bracket's is left out.
inline const std::array<double, 3> kIncomeThresholds = {55867.0, 111733.0, 173205.0};

// Non-refundable credits (YT428 Part B). Yukon takes most credit amounts from
// the federal lines of the return; the figures below are the ones the form
// applies itself.
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    15705.0,                 // basic personal amount (from line 30000)
    8790.0, 44325.0, 0.15,   // age amount, its income threshold and reduction rate
    15705.0, 15705.0,        // spouse amount: base and maximum (from line 30300)
    15705.0, 15705.0,        // eligible dependant: base and maximum (from line 30400)
    28041.0, 8375.0,         // caregiver: base (income threshold 19,666 + 8,375) and maximum
    9872.0, 5758.0, 3373.0,  // disability amount, supplement under 18, care expense base (the federal 2024 base of the disability supplement, 3,373)
    2000.0,                  // pension income amount
    19066.0,                 // adoption expenses per child
    0.03, 2759.0,            // medical expenses: 3% of net income, at most 2,759
    0.1202, 0.0067,          // dividend tax credit: eligible, other than eligible
    0.064, 0.128,            // donations: the first part, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.48};

// Children's arts amount (line 58326): the most per child under 17 (or disabled
// child under 19), and again per disabled child.
constexpr double kChildrenArtsPerChild = 500.0;

// Yukon tax (YT428 Part C).
constexpr double kMinTaxCarryoverRate = 0.4267;      // line 55: line 40427 x 42.67%
constexpr double kAdditionalTaxForAMTRate = 0.4267;  // line 58: T691 line 14 x 42.67%
constexpr double kBusinessInvestmentCreditMax = 25000.0;  // line 67
// The business investment tax credit is for persons older than this.
constexpr int kBusinessInvestmentMinAge = 19;

// Political contribution tax credit (line 78): each band starts at `from` with
// the credit of the bands below and a rate on the contributions above it.
inline const std::array<ProvPoliticalCredit::Band, 3> kPoliticalBands = {{
    {0.0, 0.75, 0.0},
    {400.0, 0.50, 300.0},
    {750.0, 0.3333, 475.0},
}};
constexpr double kPoliticalFullCreditFrom = 1275.0;  // contributions above this earn the maximum
constexpr double kPoliticalCreditMax = 650.0;

// Yukon Schedule 2: the spouse's pension and disability amounts transferred are
// at most kCredits' own; a spouse under 18 at most this, with the supplement.
constexpr double kSch2DisabilityUnder18Max = 15630.0;
constexpr double kTuitionTransferMax = 5000.0;  // Schedule 2 line 5, Schedule 11 line 16

// Yukon First Nations tax: the federal abatement and the Yukon credit are 95%
// of the basic federal tax and of YT428 line 74.
constexpr double kFirstNationsRate = 0.95;

// YT479: children's fitness tax credit on the eligible fees.
constexpr double kChildrenFitnessRate = 0.064;
// The fees the guide lets the fitness credit count for each child, and the more
// for a child eligible for the disability tax credit (the form names no maximum).
constexpr double kChildrenFitnessFeesMax = 1000.0;
constexpr double kChildrenFitnessDisabilityExtra = 500.0;

// T1232: research and development tax credit on the eligible expenditures, and
// the further part on what is paid to the Yukon University.
constexpr double kResearchRate = 0.15;
constexpr double kYukonUniversityRate = 0.05;

} // namespace YukonFigures
