// Benefit estimates for the return summary.
#include "Benefits.h"
#include <algorithm>

namespace {
// Canada child benefit, July 2024 to June 2025.
constexpr double kCcbMaxUnder6 = 7787.0;
constexpr double kCcbMax6To17 = 6570.0;
constexpr double kCcbFirstThreshold = 36502.0;
constexpr double kCcbSecondThreshold = 79087.0;
constexpr double kCcbFirstBand = 42585.0;  // second threshold less the first
// By number of children, 1 to 4 or more.
constexpr double kCcbFirstRate[] = {0.07, 0.135, 0.19, 0.23};
constexpr double kCcbSecondRate[] = {0.032, 0.057, 0.08, 0.095};
constexpr double kCcbSecondBase[] = {2981.0, 5749.0, 8091.0, 9795.0};
constexpr double kCdbMaxPerChild = 3322.0;
constexpr double kCdbRateOneChild = 0.032;
constexpr double kCdbRateMoreChildren = 0.057;

// GST/HST credit.
constexpr double kGstAdultAmount = 340.0;
constexpr double kGstCoupleBase = 680.0;  // two adult amounts
constexpr double kGstChildAmount = 179.0;
constexpr double kGstSingleSupplement = 179.0;
constexpr double kGstSupplementThreshold = 11039.0;
constexpr double kGstSupplementRate = 0.02;
constexpr double kGstIncomeThreshold = 44324.0;
constexpr double kGstReductionRate = 0.05;
} // namespace

double CalculateCCB2016(int, int childrenUnder6, int children6To17, int disabledChildren, double income)
{
    const int children = childrenUnder6 + children6To17;
    if (children <= 0)
        return 0.0;
    const int row = std::min(children, 4) - 1;
    double benefit = childrenUnder6 * kCcbMaxUnder6 + children6To17 * kCcbMax6To17;
    if (income > kCcbFirstThreshold) {
        const double above = income - kCcbFirstThreshold;
        const double first = above <= kCcbFirstBand ? kCcbFirstRate[row] * above : 0.0;
        const double second = income > kCcbSecondThreshold
                                  ? kCcbSecondRate[row] * (income - kCcbSecondThreshold) + kCcbSecondBase[row]
                                  : 0.0;
        benefit -= first + second;
    }
    benefit = std::max(0.0, benefit);
    if (disabledChildren > 0) {
        const double rate = disabledChildren == 1 ? kCdbRateOneChild : kCdbRateMoreChildren;
        const double cdb = disabledChildren * kCdbMaxPerChild
                           - std::max(0.0, income - kCcbSecondThreshold) * rate;
        benefit += std::max(0.0, cdb);
    }
    return benefit;
}

double CalculateGSTCredit(double income, bool hasSpouse, double spouseIncome, bool hasChildren, int childCount)
{
    const double phased = income < kGstSupplementThreshold
                              ? 0.0
                              : std::min(kGstSingleSupplement, (income - kGstSupplementThreshold) * kGstSupplementRate);
    double base = 0.0;
    double supplement = 0.0;
    if (hasSpouse) {
        base = kGstCoupleBase + childCount * kGstChildAmount;
    } else if (hasChildren) {
        const int k = std::max(childCount, 0);
        base = kGstCoupleBase + k * kGstChildAmount;
        supplement = k > 0 ? kGstSingleSupplement : phased;
    } else {
        base = kGstAdultAmount;
        supplement = childCount > 0 ? kGstSingleSupplement : phased;
    }
    const double family = income + spouseIncome - kGstIncomeThreshold;
    double credit = base + supplement;
    if (family >= 0.0)
        credit -= family * kGstReductionRate;
    return std::max(0.0, credit);
}
