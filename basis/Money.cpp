#include "Money.h"
#include <QLocale>
#include <cmath>

const QLocale& programLocale()
{
    static const QLocale locale(QLocale::English, QLocale::Canada);
    return locale;
}

double div(double a, double b, double ifZero)
{
    return IsZeroAmount(b) ? ifZero : a / b;
}


AmountText readAmountText(const QString& text, double* value)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(',')).remove(QLatin1Char('$')).remove(QLatin1Char(' '));
    if (value)
        *value = 0.0;
    if (s.isEmpty())
        return AmountText::Empty;
    bool good = false;
    const double v = s.toDouble(&good);
    if (std::isnan(v))
        return AmountText::NotANumber;
    // An exponent too large reads as an infinity that is not "good".
    if (std::isinf(v) || (good && !IsAmountInRange(v)))
        return AmountText::OutOfRange;
    if (!good)
        return AmountText::NotANumber;
    if (value)
        *value = v;
    return AmountText::Amount;
}

double myStringToDouble(const QString& text, bool* ok)
{
    double v = 0.0;
    const AmountText kind = readAmountText(text, &v);
    if (ok)
        *ok = kind == AmountText::Amount;
    return v;
}
