#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include <QDate>

// The tax year this release computes.
constexpr int kTaxYear = 2024;

BASIS_EXPORT int GetDaysInYear(int year = kTaxYear);
// Day number of the date within its year, 1 for January 1; 0 for an invalid date.
BASIS_EXPORT int GetDaysFromYearStart(const QDate& date);
// "yyyy-MM-dd", empty for a null date.
BASIS_EXPORT CString GetDateStr(const QDate& date);
// Style 2: "Month d, yyyy" in English ("March 5, 2024"); any other style as above.
BASIS_EXPORT CString GetDateStr(const QDate& date, int style);
// "yyyy-MM-dd HH:mm:ss" of now.
BASIS_EXPORT CString GetCurTime();
// Age reached in the tax year: tax year minus birth year, -1 for an invalid date.
BASIS_EXPORT int GetAge(const QDate& birth, int taxYear = kTaxYear);
// Months a period spans, both days included, a part month rounded up:
// January 1 to December 31 is 12, January 1 to the next January 1 is 13;
// 0 when the end is before the start or a date is missing.
BASIS_EXPORT int GetMonthsBetween(const QDate& from, const QDate& to);
