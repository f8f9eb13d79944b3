#pragma once
#include "BasisGlobal.h"
#include <QString>
#include <cmath>

class QLocale;

// Money rules shared by every calculation: amounts are doubles in dollars,
// and anything closer to zero than this margin counts as zero.
constexpr double kMoneyMargin = 0.009;
// The largest amount (either sign) the program takes, typed, read from a file
// or an import, or worked out: beyond it sums of a return could overflow.
constexpr double kMaxAmount = 999999999999.99;
inline bool IsAmountInRange(double a) { return a >= -kMaxAmount && a <= kMaxAmount; }  // false for NaN

inline bool IsZeroAmount(double a) { return a > -kMoneyMargin && a < kMoneyMargin; }
inline bool IsNonZeroAmount(double a) { return !IsZeroAmount(a); }
inline bool IsPositiveAmount(double a) { return a >= kMoneyMargin; }
// a exceeds b when it is greater by at least the margin.
inline bool ExceedsAmount(double a, double b) { return a - b >= kMoneyMargin; }
// The positive part of an amount: kept when at least the margin, 0 otherwise.
inline double PositivePart(double a) { return IsPositiveAmount(a) ? a : 0.0; }

// a / b; ifZero when b counts as zero.
BASIS_EXPORT double div(double a, double b, double ifZero = 0.0);
// Rounds half away from zero to the cent (amounts are printed and filed this way).
inline double RoundToCents(double a)
{
    // The small nudge keeps 0.125 stored as 0.12499999 rounding the way it reads.
    const double scaled = a * 100.0 + (a >= 0 ? 1e-7 : -1e-7);
    // Every line of every pass comes here: below 2^52 cents the whole part fits
    // an integer, and a truncation and one comparison give exactly what
    // std::round gives (its sign of zero included), without the library call.
    constexpr double kExactBelow = 4503599627370496.0;  // 2^52
    if (scaled > -kExactBelow && scaled < kExactBelow) {
        const double whole = double(static_cast<long long>(scaled));
        const double rest = scaled - whole;  // exact
        const double cents = rest >= 0.5 ? whole + 1.0 : rest <= -0.5 ? whole - 1.0 : whole;
        return std::copysign(cents, scaled) / 100.0;
    }
    return std::round(scaled) / 100.0;
}
// Parses "1,234.56", " 12 " or "-3"; empty or garbage gives 0. ok is false
// for text that is no number ("NaN" and "inf" are none) or an amount beyond
// kMaxAmount, which also give 0.
BASIS_EXPORT double myStringToDouble(const QString& text, bool* ok = nullptr);
// How a text reads as an amount: empty, an amount within kMaxAmount, a
// number beyond it (or not finite), or no number at all.
enum class AmountText { Empty, Amount, OutOfRange, NotANumber };
BASIS_EXPORT AmountText readAmountText(const QString& text, double* value);
// English (Canada): how every amount and date the program shows, prints or
// files reads. Made once: building a locale costs more than the number.
BASIS_EXPORT const QLocale& programLocale();
