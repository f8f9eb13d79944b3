#include "Money.h"
#include <cmath>

double div(double a, double b, double ifZero)
{
    return IsZeroAmount(b) ? ifZero : a / b;
}

double RoundToCents(double a)
{
    // The small nudge keeps 0.125 stored as 0.12499999 rounding the way it reads.
    const double cents = std::round(a * 100.0 + (a >= 0 ? 1e-7 : -1e-7));
    return cents / 100.0;
}

double myStringToDouble(const QString& text, bool* ok)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(',')).remove(QLatin1Char('$')).remove(QLatin1Char(' '));
    bool good = false;
    double v = s.isEmpty() ? 0.0 : s.toDouble(&good);
    if (!good || !std::isfinite(v))
        v = 0.0;
    if (ok)
        *ok = good && std::isfinite(v);
    return v;
}
