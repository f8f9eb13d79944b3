#include "SplitSearch.h"
#include <algorithm>

namespace {
constexpr double kFirstStep = 100.0;
constexpr double kLastStep = 0.01;  // a pass runs only with a step above this
constexpr double kEndTolerance = 1e-6;
} // namespace

double SplitSearch::search(double low, double high, double best, double bestBalance, const BalanceOf& balanceOf)
{
    if (high < low)
        return best;
    double from = low, to = high;
    for (double step = kFirstStep; step > kLastStep; step /= 10.0) {
        auto tryAmount = [&](double amount) {
            const double balance = balanceOf(amount);
            if (balance < bestBalance) {
                bestBalance = balance;
                best = amount;
            }
        };
        int i = 0;
        for (double amount = from; amount < to - kEndTolerance; amount = from + step * ++i)
            tryAmount(amount);
        // The end of the range is an amount like any other: the full allowed split included.
        tryAmount(to);
        from = std::max(low, best - step);
        to = std::min(high, best + step);
    }
    return best;
}
