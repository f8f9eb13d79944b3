#pragma once
#include "T1Amounts2024.h"

// The 2024 figures of the alternative minimum tax (T691).
namespace T691Amounts2024 {

constexpr double kBasicExemption = 173205.0;  // line 95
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
static_assert(T1Amounts2024::kCapitalGainsInclusionRate == 0.5,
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

}  // namespace T691Amounts2024
