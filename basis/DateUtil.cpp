#include "DateUtil.h"
#include "Money.h"
#include <QDateTime>
#include <QLocale>

int GetDaysInYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

int GetDaysFromYearStart(const QDate& date)
{
    return date.isValid() ? date.dayOfYear() : 0;
}

CString GetDateStr(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

CString GetCurTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

int GetAge(const QDate& birth, int taxYear)
{
    return birth.isValid() ? taxYear - birth.year() : -1;
}

int GetMonthsBetween(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    // Whole months from the start to the day after the end, a part month rounded up.
    const QDate end = to.addDays(1);
    int months = (end.year() - from.year()) * 12 + (end.month() - from.month());
    while (months > 0 && from.addMonths(months) > end)
        --months;
    if (from.addMonths(months) < end)
        ++months;
    return months;
}

CString GetDateStr(const QDate& date, int style)
{
    if (style != 2 || !date.isValid())
        return GetDateStr(date);
    return programLocale().toString(date, QStringLiteral("MMMM d, yyyy"));
}
