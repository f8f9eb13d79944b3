#pragma once
#include "ProvCreditAmounts.h"
#include "ProvPluginManager.h"
#include "t1206/SplitIncomeRates.h"
#include <array>

// British Columbia's figures for the 2024 tax year, each named by what it is.
// The forms and the manager read them from here only.
namespace BritishColumbiaFigures {

// Tax on taxable income (BC428 Part A): threshold, rate, tax below the threshold.
inline const std::array<ProvBracket, 7> kBrackets = {{
    {0.0, 0.0506, 0.0},
    {47937.0, 0.077, 2425.61},
    {95875.0, 0.105, 6116.84},
    {110076.0, 0.1229, 7607.94},
    {133664.0, 0.147, 10506.91},
    {181232.0, 0.168, 17499.4},
    {252752.0, 0.205, 29514.76},
}};
constexpr double kLowestRate = 0.0506;
constexpr double kFirstBracketTop = 47937.0;
constexpr double kTopBracketFrom = 252752.0;
constexpr double kTopRate = 0.205;

// Non-refundable credits (BC428 Part B).
inline const ProvCreditAmounts kCredits = {
    kLowestRate,
    12580.0,                 // basic personal amount
    5641.0, 41993.0, 0.15,   // age amount, its income threshold and reduction rate
    11850.0, 10772.0,        // spouse amount: base and maximum
    11850.0, 10772.0,        // eligible dependant: base and maximum
    24134.0, 5505.0,         // caregiver: base (income limit) and maximum
    9435.0, 5505.0, 3196.0,  // disability amount, supplement under 18, care expense base
    1000.0,                  // pension income amount
    19066.0,                 // adoption expenses per child
    0.03, 2616.0,            // medical expenses: 3% of net income, at most 2,616
    0.12, 0.0196,            // dividend tax credit: eligible, other than eligible
    0.0506, 0.168,           // donations: the first 200, the rest
};

// Tax on split income (T1206 Part 3) and on excess EPSP amounts (RC359 line 9):
// the top rate, the lowest, the dividend tax credit rates, and 33% plus the top rate.
inline const ProvinceSplitIncomeRates kSplitIncomeRates = {
    kBrackets.back().rate, kLowestRate, kCredits.dividendEligibleRate, kCredits.dividendOtherRate, 0.535};

constexpr double kVolunteerAmount = 3000.0;       // lines 58315 and 58316
constexpr double kDonationFirstPart = 200.0;      // donations credited at the lowest rate
constexpr double kFoodDonationRate = 0.25;        // farmers' food donation credit, line 58980
constexpr double kMinTaxRate = 0.337;             // minimum tax carryover and additional tax for minimum tax

// BC Schedule 2: a spouse under 18 may transfer the disability amount with the supplement.
constexpr double kSpouseUnder18DisabilityMax = 14940.0;
// Tuition a student may transfer to a spouse, parent or grandparent (BC Schedule 11 and Schedule 2).
constexpr double kTuitionTransferMax = 5000.0;

// British Columbia tax reduction (BC428 lines 73 to 79): nothing from 39,703 of net income.
constexpr double kReductionBasic = 547.0;
constexpr double kReductionBase = 24338.0;
constexpr double kReductionRate = 0.0356;
constexpr double kReductionNoneFrom = 39703.0;

// Logging tax credit: the lesser of a tenth of logging income and the logging tax, one third of it.
constexpr double kLoggingIncomeShare = 0.10;
constexpr double kLoggingCreditDivisor = 3.0;

// Political contribution credit: contributions above `above` earn `rate` on the
// part above `from` plus `below`; at most kPoliticalMax.
struct PoliticalBand
{
    double above;
    double from;
    double rate;
    double below;
};
inline const std::array<PoliticalBand, 3> kPoliticalBands = {{
    {550.0, 550.0, 0.3333, 300.0},
    {100.0, 100.0, 0.5, 75.0},
    {-1.0, 0.0, 0.75, 0.0},
}};
constexpr double kPoliticalFullAbove = 1150.0;  // contributions above this earn the maximum
constexpr double kPoliticalMax = 500.0;
constexpr double kEmployeeInvestmentMax = 2000.0;  // ESOP and EVCC credits together

// BC479: sales tax credit.
constexpr double kSalesTaxCreditPerPerson = 75.0;
constexpr double kSalesTaxSingleThreshold = 15000.0;
constexpr double kSalesTaxFamilyThreshold = 18000.0;
constexpr double kSalesTaxReductionRate = 0.02;
// The sales tax and renter's credits: a person of this age or older, or with a
// spouse, or a parent, may claim them.
constexpr int kAdultAge = 19;
// Home renovation credit for seniors and persons with disabilities.
constexpr double kRenovationExpenseMax = 10000.0;
constexpr double kRenovationRate = 0.10;
// Venture capital credit claimed in the year.
constexpr double kVentureCapitalMax = 120000.0;
// Renter's credit.
constexpr double kRenterCredit = 400.0;
constexpr double kRenterThreshold = 63000.0;
constexpr double kRenterReductionRate = 0.02;
constexpr double kRenterMinMonths = 5.99;  // fewer months than this give no credit
constexpr double kRenterMaxMonths = 12.0;

// T1014, training credit for individuals.
constexpr double kTrainingLevel1 = 1000.0;
constexpr double kTrainingLevel2 = 1000.0;
constexpr double kTrainingLevel3 = 2000.0;
constexpr double kTrainingLevel4 = 2500.0;
constexpr double kTrainingEnhancedRate = 0.5;
constexpr double kTrainingEnhancedCheckBase = 2000.0;  // the check of line 12 against lines 4 and 5

// T1014-1, training credit for employers: a rate on the wages, each credit capped.
constexpr double kEmployerBasicRate = 0.20;
constexpr double kEmployerBasicMax = 4000.0;
constexpr double kEmployerLevel3Rate = 0.15;
constexpr double kEmployerLevel3Max = 2500.0;
constexpr double kEmployerLevel4Rate = 0.15;
constexpr double kEmployerLevel4Max = 3000.0;
constexpr double kEmployerRedSealRate = 0.055;
constexpr double kEmployerRedSealMax = 1000.0;
constexpr double kEmployerEnhancedRate = 0.50;

// T1014-2, shipbuilding and ship repair industry credit.
constexpr double kShipbuildingRate = 0.20;
constexpr double kShipbuildingMax = 5250.0;
constexpr double kShipbuildingEnhancedRate = 0.50;

// T1231, mining flow-through share credit.
constexpr double kMiningFlowThroughRate = 0.20;
// T1356, clean buildings credit.
constexpr double kCleanBuildingsRate = 0.05;

} // namespace BritishColumbiaFigures
