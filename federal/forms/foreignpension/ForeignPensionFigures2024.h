#pragma once

// The 2024 figures of the foreign pension plan forms RC267, RC268 and RC269.
namespace ForeignPension2024 {
constexpr double kMoneyPurchaseLimit = 32490.0;
// RC267 line 5 and RC269 line 12 of Part 2: the pension adjustment rate.
constexpr double kPensionAdjustmentRate = 0.18;
// RC268: the prescribed amount of a defined benefit plan.
constexpr double kPrescribedRate = 0.10;
// RC269 Part 1: the CPP figures of the year, prorated by the months CPP applied.
constexpr double kMonthsInYear = 12.0;
constexpr double kAdditionalMaxPensionableEarnings = 73200.0;  // YAMPE
constexpr double kMaxPensionableEarnings = 68500.0;            // YMPE
constexpr double kBasicExemption = 3500.0;
constexpr double kBaseContributionRate = 0.0495;
constexpr double kFirstAdditionalRate = 0.01;
constexpr double kSecondAdditionalRate = 0.04;
// RC269 Part 2: 9% of resident compensation, at most half the money purchase limit.
constexpr double kForeignPlanRate = 0.09;
constexpr double kForeignPlanLimit = kMoneyPurchaseLimit / 2.0;
} // namespace ForeignPension2024
