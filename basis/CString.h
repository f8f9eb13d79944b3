#pragma once
#include "BasisGlobal.h"
#include <QString>

// The string type of every data class: a QString with the handful of
// MFC-style helpers the forms are written against.
class BASIS_EXPORT CString : public QString
{
public:
    CString() = default;
    CString(const char* s) : QString(QString::fromUtf8(s)) {}
    CString(const QString& s) : QString(s) {}
    CString(QString&& s) : QString(std::move(s)) {}

    int GetLength() const { return length(); }
    bool IsEmpty() const { return isEmpty(); }
    void Empty() { clear(); }
    QChar GetAt(int i) const { return (i >= 0 && i < length()) ? at(i) : QChar(); }
    CString Left(int n) const { return left(n); }
    CString Right(int n) const { return right(n); }
    CString Mid(int from, int n = -1) const { return mid(from, n); }
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim() { TrimLeft(); return TrimRight(); }
    int Compare(const QString& other) const { return compare(other, Qt::CaseSensitive); }
    int CompareNoCase(const QString& other) const { return compare(other, Qt::CaseInsensitive); }
    int Find(const QString& what, int from = 0) const { return indexOf(what, from); }
    CString& MakeUpper() { *this = toUpper(); return *this; }
    CString& MakeLower() { *this = toLower(); return *this; }
};

