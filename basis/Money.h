#pragma once
#include "BasisGlobal.h"
#include <QString>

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
BASIS_EXPORT double RoundToCents(double a);
// Parses "1,234.56", " 12 " or "-3"; empty or garbage gives 0. ok is false
// for text that is no number ("NaN" and "inf" are none) or an amount beyond
// kMaxAmount, which also give 0.
BASIS_EXPORT double myStringToDouble(const QString& text, bool* ok = nullptr);
// How a text reads as an amount: empty, an amount within kMaxAmount, a
// number beyond it (or not finite), or no number at all.
enum class AmountText { Empty, Amount, OutOfRange, NotANumber };
BASIS_EXPORT AmountText readAmountText(const QString& text, double* value);
