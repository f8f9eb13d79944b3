#include "FilingValues.h"
#include "Money.h"
#include "ProvinceTables.h"
#include <cmath>

namespace FilingValues {

CString xmlDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

CString compactDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

CString provinceCode(int province)
{
    return province >= 1 && province <= kProvinceCount ? CString(GetProvInfo(province).code) : CString();
}

int bankruptcyDollars(double v)
{
    if (v < -0.5 && -0.5 - v >= kMoneyMargin)
        return int(std::trunc(v - 0.5));
    if (v < 1.0 && 1.0 - v >= kMoneyMargin)
        return 1;
    return int(std::trunc(v + 0.5));
}

int roundedDollars(double v)
{
    return int(v <= -kMoneyMargin ? std::trunc(v - 0.5) : std::trunc(v + 0.5));
}

} // namespace FilingValues
