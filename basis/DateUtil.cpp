#include "DateUtil.h"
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

CString GetDateStr(const QDate& date, int style)
{
    if (style != 2 || !date.isValid())
        return GetDateStr(date);
    return QLocale(QLocale::English, QLocale::Canada).toString(date, QStringLiteral("MMMM d, yyyy"));
}
