#pragma once
#include "DateUtil.h"
#include "Nationforms.h"

// The federal figures of the tax year (kTaxYear), each named by what it is, in
// one place: the T1 and its schedules, the slips' ceilings, the federal forms
// and the benefit estimates. Next year's update edits only this file.
namespace FederalFigures {

// Brackets: threshold, rate and the tax on all income below the threshold.
struct Bracket
{
    double threshold;
    double rate;
    double taxBelow;
};
constexpr Bracket kBrackets[] = {
    {0.0, 0.15, 0.0},
    {55867.0, 0.205, 8380.05},
    {111733.0, 0.26, 19832.58},
    {173205.0, 0.29, 35815.30},
    {246752.0, 0.33, 57143.93},
};
constexpr int kBracketCount = sizeof(kBrackets) / sizeof(kBrackets[0]);

constexpr double kCreditRate = 0.15;

// Basic personal amount: the full amount up to the fourth bracket's threshold,
// falling by kBpaReducible over the width of that bracket to the minimum.
constexpr double kBpaMaximum = 15705.0;
constexpr double kBpaMinimum = 14156.0;
constexpr double kBpaReducible = kBpaMaximum - kBpaMinimum;
constexpr double kBpaPhaseOutStart = kBrackets[3].threshold;
constexpr double kBpaPhaseOutWidth = kBrackets[4].threshold - kBrackets[3].threshold;

constexpr double kAgeAmountMax = 8790.0;
constexpr double kAgeAmountThreshold = 44325.0;
constexpr double kAgeAmountRate = 0.15;

constexpr double kCaregiverChildAmount = 2616.0;
constexpr double kAdoptionMaxPerChild = 19066.0;
constexpr double kDisabilityBase = 9872.0;
constexpr double kDisabilitySupplementMax = 5758.0;
constexpr double kDisabilityCareBase = 3373.0;
constexpr double kDisabilityWithSupplementMax = 15630.0;

constexpr double kQppEmploymentCap = 464.36;          // line 31205 (Quebec)
constexpr double kCanadaEmploymentAmountCap = 1433.0;  // line 31260
constexpr double kFirefighterAmount = 6000.0;          // line 31220
constexpr double kSearchRescueAmount = 6000.0;         // line 31240
constexpr double kHomeBuyersAmountCap = 10000.0;       // line 31270
constexpr double kHomeAccessibilityCap = 20000.0;      // line 31285 (Schedule 12)
constexpr double kDigitalNewsCap = 500.0;              // line 31350
constexpr double kPensionAmountCap = 2000.0;           // line 31400

// Medical expenses.
constexpr double kMedicalThreshold = 2759.0;
constexpr double kMedicalRate = 0.03;
constexpr double kAttendantCareCap = 10000.0;
constexpr double kAttendantCareCapAtDeath = 20000.0;
constexpr double kVanAdaptationCap = 5000.0;
constexpr double kMovingCap = 2000.0;

// Political contributions, line 41000 chart.
constexpr double kPoliticalTier1 = 400.0;
constexpr double kPoliticalTier2 = 750.0;
constexpr double kPoliticalTier3 = 1275.0;
constexpr double kPoliticalRate1 = 0.75;
constexpr double kPoliticalRate2 = 0.5;
constexpr double kPoliticalRate3 = 1.0 / 3.0;
constexpr double kPoliticalCreditAtTier2 = 300.0;
constexpr double kPoliticalCreditAtTier3 = 475.0;
constexpr double kPoliticalCreditMax = 650.0;

// Donations (Schedule 9 line 13): the first part credited at the lowest rate.
constexpr double kDonationLowRatePart = 200.0;

constexpr double kLabourSponsoredRate = 0.15;
constexpr double kLabourSponsoredCap = 750.0;

// Dividend tax credit on the taxable amounts of other-than-eligible and eligible dividends.
constexpr double kDividendCreditOther = 0.090301;
constexpr double kDividendCreditEligible = 0.150198;

// RC359 line 9 where no plug-in gives the rate: a person in Quebec pays the
// federal 33% only, a person without a province 47%. Each province's rate is
// its plug-in's (SplitIncomeRates).
constexpr double kExcessEpspRateQuebec = 0.33;
constexpr double kExcessEpspRateNoProvince = 0.47;

// Logging tax credit.
constexpr double kLoggingIncomeRate = 0.066667;
constexpr double kLoggingTaxRate = 0.666667;

// Capital gains inclusion rate of 2024, one rate for the whole year: a gain of
// either period of the year (before June 25 and after June 24) is included at
// one half. Every form that splits the year into the two periods asks here.
constexpr double kCapitalGainsInclusionRate = 0.5;
// Personal-use property, listed personal property too: the proceeds of
// disposition and the adjusted cost base each count as at least this much
// (canada.ca, "Personal-use property", for Schedule 3 of 2024).
constexpr double kPersonalUsePropertyMinimum = 1000.0;

// Worksheet D1: gross-up of eligible and of other than eligible dividends
// received without a slip (lines 13 and 16).
constexpr double kEligibleDividendGrossUp = 1.38;
constexpr double kOtherDividendGrossUp = 1.15;
namespace WorksheetD1 {
// The line 24901 chart as the form prints it: a third of line 65210, three
// times line 3, one and a half times the donation, a sixth of line 7.
constexpr double kT1212Share = 1.0 / 3.0;
constexpr double kLine4Factor = 3.0;
constexpr double kDonationFactor = 1.5;
constexpr double kLine8Share = 1.0 / 6.0;
} // namespace WorksheetD1

// Line 23500 chart: OAS recovery above the threshold at the rate (EI
// benefits repaid: kEiRepaymentThreshold, after the EI figures).
constexpr double kOasRecoveryThreshold = 90997.0;
constexpr double kOasRecoveryRate = 0.15;

// Line 25000: the net-income ceiling up to which it equals line 14700. The
// guide's chart for net federal supplements starts where the OAS recovery
// does, so it is that threshold.
constexpr double kLine25000IncomeCeiling = kOasRecoveryThreshold;

// Refundable medical expense supplement.
constexpr double kMedSupplementEarnedMin = 4275.0;
constexpr double kMedSupplementThreshold = 32419.0;
constexpr double kMedSupplementReduction = 0.05;
constexpr double kMedSupplementRate = 0.25;
constexpr double kMedSupplementMax = 1464.0;

// Eligible educator school supply credit.
constexpr double kEducatorSuppliesCap = 1000.0;
constexpr double kEducatorRate = 0.25;
constexpr double kEducatorCreditMax = 250.0;

// Part-year residents: share of the non-resident period's income that must be
// Canadian-sourced for full credits.
constexpr double kProrateShare = 0.899999;

// Schedule 2: limits of the amounts a spouse transfers.
namespace Sch2 {
constexpr double kMaxPensionAmount = kPensionAmountCap;                       // line 3
constexpr double kMaxDisabilityAmount = kDisabilityBase;                      // line 4
constexpr double kMaxDisabilityUnder18 = kDisabilityWithSupplementMax;        // line 4, with the supplement
constexpr double kMaxTuitionTransfer = 5000.0;                                // line 5
// The spouse's age amount the calculation computes for line 1.
constexpr double kSpouseAgeAmountMax = kAgeAmountMax;
constexpr double kSpouseAgeAmountThreshold = kAgeAmountThreshold;
constexpr double kSpouseAgeAmountRate = kAgeAmountRate;
// Largest amount Schedule 2 may transfer (line 36100), as the review checks it.
constexpr double kLine36100Max = 57552.0;
} // namespace Sch2

// Schedule 5.
namespace Sch5 {
constexpr double kCaregiverSupplement = kCaregiverChildAmount;  // lines 51090 and 51100
constexpr double kCaregiverIncomeLimit = 28041.0;   // lines 30425 and 30450, base amount
constexpr double kCaregiverIncomeFloor = 8397.0;    // line 30425, lowest income that counts
constexpr double kCaregiverMaximum = 8375.0;        // lines 30425 and 30450, maximum claim
} // namespace Sch5

// CPP, QPP and EI: Schedules 8 and 13, RC381, CPT20, T2204 and the T4's boxes.
namespace CppEi {
// Pensionable earnings.
constexpr double kYampe = 73200.0;            // additional maximum pensionable earnings
constexpr double kYmpe = 68500.0;             // maximum pensionable earnings
constexpr double kBasicExemption = 3500.0;
constexpr double kSecondAdditionalBand = kYampe - kYmpe;
// Ceiling of the earnings subject to base and first additional contributions.
constexpr double kBaseEarningsCeiling = kYmpe - kBasicExemption;

// Employee rates; a self-employed person pays both halves.
constexpr double kCppBaseRate = 0.0495;
constexpr double kQppBaseRate = 0.054;
constexpr double kFirstAdditionalRate = 0.01;
constexpr double kSecondAdditionalRate = 0.04;
constexpr double kCppEmployeeRate = 0.0595;   // base and first additional
constexpr double kQppEmployeeRate = 0.064;
constexpr double kCppBaseMaximum = 3217.50;
constexpr double kQppBaseMaximum = 3510.0;
constexpr double kFirstAdditionalMaximum = 650.0;
constexpr double kSelfEmployedBaseMaximum = 6435.0;
constexpr double kSelfEmployedFirstMaximum = 1300.0;
constexpr double kSelfEmployedSecondMaximum = 376.0;
// The base share of a CPP contribution as the form prints it (4.95 / 5.95).
constexpr double kCppBaseShareOnForm = 0.831933;

// Employment insurance.
constexpr double kMaxInsurableEarnings = 63200.0;
constexpr double kEiRate = 0.0166;
constexpr double kEiRateQuebec = 0.0132;
constexpr double kEiMaximum = 1049.12;
constexpr double kEiMaximumQuebec = 834.24;
// Below this much insurable earnings every premium comes back.
constexpr double kEiRefundThreshold = 2000.0;

constexpr int kMonths = 12;
} // namespace CppEi

// Line 23500 chart: EI benefits are repaid above 1.25 times the maximum insurable earnings.
constexpr double kEiRepaymentThreshold = 1.25 * CppEi::kMaxInsurableEarnings;

// The foreign pension plan forms RC267, RC268 and RC269.
namespace ForeignPension {
constexpr double kMoneyPurchaseLimit = 32490.0;
// RC267 line 5 and RC269 line 12 of Part 2: the pension adjustment rate.
constexpr double kPensionAdjustmentRate = 0.18;
// RC268: the prescribed amount of a defined benefit plan.
constexpr double kPrescribedRate = 0.10;
// RC269 Part 1: the CPP figures of the year, prorated by the months CPP applied.
constexpr double kMonthsInYear = 12.0;
// RC269 Part 2: 9% of resident compensation, at most half the money purchase limit.
constexpr double kForeignPlanRate = 0.09;
constexpr double kForeignPlanLimit = kMoneyPurchaseLimit / 2.0;
} // namespace ForeignPension

// The northern residents deductions (T2222). Checked against the agency's line
// 25500 pages for 2024 (residency amounts a day, standard travel amount) and
// the 2024 Form T2222.
namespace T2222 {
constexpr double kZoneADailyAmount = 11.00;  // lines 1 and 2, each a day
constexpr double kZoneBDailyAmount = 5.50;   // lines 6 and 7: half of Zone A's
constexpr double kResidencyCapRate = 0.20;   // line 12: 20% of net income
constexpr double kZoneBTravelRate = 0.50;    // line 15: half of the Zone B trips
// The standard travel amount: at most 1,200 for each individual for all trips
// of the year, shared among those who claim it (Chart A).
constexpr double kStandardTravelAmount = 1200.0;
} // namespace T2222

// The alternative minimum tax (T691).
namespace T691 {
constexpr double kBasicExemption = kBrackets[3].threshold;  // line 95: where the fourth bracket starts
constexpr double kMinimumTaxRate = 0.205;     // line 97 and Part 4 line 5

// The minimum tax counts 30% of a gain on listed securities given away (line 24)
// and of a gain sheltered by the capital gains deduction (line 88: 40% of the
// deduction, which is half the gain). Of the one-half security option deduction
// on gifted securities it adds back what brings the benefit to 30% (lines 29 and
// 31: 40% of the deduction comes off). Both periods of 2024 include gains at the
// year's one rate, so the two periods take the same factor.
constexpr double kGiftedListedSecuritiesShare = 0.3;  // line 24
constexpr double kGiftedOptionSecuritiesShare = 0.4;  // lines 29 and 31
constexpr double kCapitalGainsDeductionShare = 0.4;   // line 88
static_assert(kCapitalGainsInclusionRate == 0.5,
              "lines 29, 31 and 88 hold for gains included at one half");

// Lines 85 and 86 take the gross-up out of taxable dividends: 15/115 of the
// other-than-eligible ones (line 12010), 38/138 of the eligible ones.
constexpr double kOtherDividendGrossUpShare = 0.130435;
constexpr double kEligibleDividendGrossUpShare = 0.275362;

constexpr double kDeductionsAddedBackRate = 0.5;  // line 80
constexpr double kEotDeductionFactor = 2.0;       // line 90
constexpr double kCreditsAllowedRate = 0.5;       // line 103
constexpr double kDonationCreditAllowedRate = 0.8;  // line 104
constexpr double kForeignNonBusinessTaxShare = 0.666666;  // Part 4 line 7
// The federal surtax on income not earned in a province (Part 3 line 2,
// Part 6): the pages state its rate; the calculation leaves the surtax of a
// non-resident or deemed resident to the preparer and warns.
constexpr double kNonResidentSurtaxRate = 0.48;
} // namespace T691

// Child care expenses (T778 Part B): the basic limits per eligible child,
// born in 2018 or later, any child for whom the disability amount can be
// claimed, and born in 2008 to 2017.
namespace T778 {
constexpr double kLimitUnder7 = 8000.0;
constexpr double kLimitDisabled = 11000.0;
constexpr double kLimit7To16 = 5000.0;
} // namespace T778

// Disability supports deduction (T929): the student's amount, a week of
// attendance, at most 52 weeks and the maximum in all.
namespace T929 {
constexpr double kWeeklyAmount = 375.0;
constexpr double kMaxStudentAmount = 15000.0;
} // namespace T929

// Clergy residence deduction (T1223 line 4): an amount a month of qualifying
// employment, at most the maximum.
namespace T1223 {
constexpr double kPerMonth = 1000.0;
constexpr double kMaxMonthsAmount = 10000.0;
} // namespace T1223

// Pension income splitting (T1032).
namespace T1032 {
constexpr double kQualifyingIncomeCap = 126350.0;  // lines 5 and 13
// Note 2 of line 33 (2024 T1032): from this much pension income that qualifies
// at any age (line 1 without RRIF, RRSP and other annuity payments, variable
// benefits, PRPP and ALDA payments and veterans benefits, which count for the
// pension income amount only from 65), the transferee's whole line 30 counts;
// below it, steps 2 and 3 are worked again on that income alone.
constexpr double kNote2QualifyingIncome = 4000.0;
} // namespace T1032

// Employment expenses (T777).
namespace T777 {
constexpr double kToolsLimit = 1000.0;           // line 9, tradesperson's tools, a year
constexpr double kLabourMobilityLimit = 4000.0;  // lines 11 and 41, a relocation
} // namespace T777

// The further forms that feed amounts into the return (document/auxforms).
namespace AuxForms {
constexpr double kAipAdditionalTaxRate = 0.20;        // T1172
constexpr double kAipAdditionalTaxRateQuebec = 0.12;  // T1172, residents of Quebec
constexpr double kMultigenRenoRate = 0.15;            // Schedule 12
constexpr double kMultigenRenoExpenseCap = 50000.0;   // Schedule 12
constexpr double kFhsaAnnualLimit = 8000.0;           // Schedule 15
constexpr double kFhsaCarryForwardCap = 8000.0;       // Schedule 15
constexpr double kInstalmentThreshold = 3000.0;       // instalments
constexpr double kInstalmentThresholdQuebec = 1800.0; // instalments, residents of Quebec
constexpr int kInstalmentsPerYear = 4;
} // namespace AuxForms

// The return summary's estimates.
namespace Summary {
// Next year's RRSP deduction limit: 18% of earned income up to this year's
// money purchase limit.
constexpr double kRrspDollarLimit = ForeignPension::kMoneyPurchaseLimit;
constexpr double kRrspRate = 0.18;
} // namespace Summary

// The review's limits.
namespace Review {
// Adoption expenses per child, both spouses together.
constexpr double kAdoptionPerChild = kAdoptionMaxPerChild;
// Share of the T4 tax deducted that the Quebec abatement check allows.
constexpr double kQuebecAbatementShareOfT4Tax = 0.45;
// Home buyers' amount, both spouses together, as the check compares it.
constexpr double kHomeBuyersCouple = kHomeBuyersAmountCap;
} // namespace Review

// Benefit estimates of the return summary.
namespace Benefits {
// Canada child benefit, July 2024 to June 2025.
constexpr double kCcbMaxUnder6 = 7787.0;
constexpr double kCcbMax6To17 = 6570.0;
constexpr double kCcbFirstThreshold = 36502.0;
constexpr double kCcbSecondThreshold = 79087.0;
constexpr double kCcbFirstBand = kCcbSecondThreshold - kCcbFirstThreshold;
// By number of children, 1 to 4 or more.
constexpr double kCcbFirstRate[] = {0.07, 0.135, 0.19, 0.23};
constexpr double kCcbSecondRate[] = {0.032, 0.057, 0.08, 0.095};
constexpr double kCcbSecondBase[] = {2981.0, 5749.0, 8091.0, 9795.0};
constexpr double kCdbMaxPerChild = 3322.0;
constexpr double kCdbRateOneChild = 0.032;
constexpr double kCdbRateMoreChildren = 0.057;

// GST/HST credit.
constexpr double kGstAdultAmount = 340.0;
constexpr double kGstCoupleBase = 2 * kGstAdultAmount;
constexpr double kGstChildAmount = 179.0;
constexpr double kGstSingleSupplement = 179.0;
constexpr double kGstSupplementThreshold = 11039.0;
constexpr double kGstSupplementRate = 0.02;
constexpr double kGstIncomeThreshold = 44324.0;
constexpr double kGstReductionRate = 0.05;
} // namespace Benefits

}  // namespace FederalFigures

// The Canada workers benefit (Schedule 6), by the line that shows each figure.
// Alberta, Nunavut and Quebec have their own.
struct NATIONFORMS_EXPORT CwbAmounts
{
    double workThreshold;              // line 17
    double phaseInRate;                // line 19
    double maxFamily, maxSingle;       // line 21
    double phaseOutFamily, phaseOutSingle;          // line 24
    double phaseOutRateFamily, phaseOutRateSingle;  // line 26
    double disabilityThreshold;        // line 30
    double disabilityRate;             // line 32
    double disabilityMax;              // line 34
    double disabilityPhaseOutFamily, disabilityPhaseOutSingle;  // line 36
    double disabilityPhaseOutRate, disabilityPhaseOutRateBoth;  // line 38, both spouses claiming

    // The adjusted family net income at which the basic benefit ends, and at
    // which the disability supplement ends (0 where there is none).
    double basicEnd(bool family) const;
    double disabilityEnd(bool family) const;
};

namespace FederalFigures {
namespace Cwb {
//                                 17     19    21 family/single  24 family/single  26 family/single
//                                 30     32    34    36 family/single   38 / both spouses
constexpr CwbAmounts kFederal{3000.0, 0.27, 2739.0, 1590.0, 29833.0, 26149.0, 0.15, 0.15,
                              1150.0, 0.27, 821.0, 48091.0, 36748.0, 0.15, 0.075};
constexpr CwbAmounts kAlberta{2760.0, 0.21, 2551.0, 1704.0, 31911.0, 25472.0, 0.15, 0.15,
                              910.0, 0.26, 821.0, 48918.0, 36832.0, 0.15, 0.075};
constexpr CwbAmounts kNunavut{6000.0, 0.14, 2371.0, 1578.0, 35957.0, 26127.0, 0.08, 0.04,
                              4800.0, 0.26, 912.0, 65595.0, 65577.0, 0.12, 0.06};
// Quebec residents' benefit is not worked out by this schedule.
constexpr CwbAmounts kQuebec{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Line 14: the working income of a spouse that an eligible spouse may exempt.
constexpr double kSecondaryEarnerExemptionMax = 15955.0;
} // namespace Cwb
} // namespace FederalFigures

// The limits of the motor vehicle charts and the vehicle classes, for a
// vehicle bought or a lease or loan begun in the year.
namespace FederalFigures {
namespace MotorVehicle {
// Capital cost limit of a passenger vehicle (before sales tax).
constexpr double kCapitalCostLimit = 37000.0;
// The lease formula compares the list price with the limit grossed up by 85 %:
// 37,000 / 0.85, rounded to the dollar.
constexpr double kLeaseCostBase = 43529.0;
constexpr double kLeaseListPriceShare = 0.85;
// Monthly lease limit (before sales tax); the chart counts months of 30 days.
constexpr double kMonthlyLeaseLimit = 1050.0;
constexpr double kDaysPerMonth = 30.0;
// Monthly interest limit on a loan for a passenger vehicle, and the daily
// amount of Chart B (350 / 30, as the form prints it).
constexpr double kMonthlyInterestLimit = 350.0;
constexpr double kDailyInterestLimit = 11.67;
// Cost limit of a zero-emission passenger vehicle (class 54, before sales tax).
constexpr double kZeroEmissionCostLimit = 61000.0;
// The limits of the year before, which a lease or loan begun then keeps
// (Finance Canada, 18 December 2023: the 2024 limits up from 36,000, 950 and
// 300 a month); the lease formula's base is 36,000 / 0.85, rounded.
constexpr double kPriorCapitalCostLimit = 36000.0;
constexpr double kPriorLeaseCostBase = 42353.0;
constexpr double kPriorMonthlyLeaseLimit = 950.0;
constexpr double kPriorMonthlyInterestLimit = 300.0;
} // namespace MotorVehicle
} // namespace FederalFigures
