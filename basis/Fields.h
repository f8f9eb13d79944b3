#pragma once
#include <utility>
#include "BasisGlobal.h"
#include "CString.h"
#include "FileVersions.h"
#include "Money.h"
#include <QDate>
#include <QDateTime>

class MyDataStream;

// Attributes and option numbers are passed by the data classes exactly as their
// forms list them; the framework keeps them and nothing reads them back.
using ENUMTYPE_FIELD_ATTR = int;

// Field kinds as GetType() reports them.
enum ENUMTYPE_FIELD_KIND {
    FIELD_KIND_INT = 1,
    FIELD_KIND_BOOL = 2,
    FIELD_KIND_FLOAT = 3,
    FIELD_KIND_PERCENT = 4,
    FIELD_KIND_DATE = 5,
    FIELD_KIND_STRING = 6,
    FIELD_KIND_DATETIME = 7,
    FIELD_KIND_FLOAT_NOTUSED = 8,
};

// One named, typed value of a form. The owner sets the persistent name right
// after construction (registration); the name is the key for pages, string maps,
// XML and the print engine.
class BASIS_EXPORT CField
{
public:
    virtual ~CField();

    virtual int GetType() const = 0;
    // Streams the value when the file version carries this field; a field the
    // version does not carry keeps its value (its default on a fresh object).
    virtual void Serialize(unsigned version, MyDataStream& ar);
    // A field kind that overrides ValidateAndCorrect says so here: the form's
    // sweep before each calculation visits only such fields.
    virtual void ValidateAndCorrect() {}
    virtual bool correctsValue() const { return false; }
    virtual bool canFieldSavedInXML() const { return true; }
    // Persistent text of the value (string maps, XML): lossless.
    virtual void writeToString(CString& out) const = 0;
    // Parses writeToString's text; false (value unchanged) when it does not parse.
    virtual bool readFromString(const CString& text) = 0;
    // Display text.
    virtual void toString(CString& out) const { writeToString(out); }
    // Text for the print engine's data.
    virtual void writeToXmlForPdf(CString& out) const { toString(out); }

    // Framework operations used by the form bases (copy, compare, new year).
    virtual void copyValueFrom(const CField& other) = 0;
    virtual bool sameValue(const CField& other) const = 0;
    virtual void resetToDefault() = 0;

    const CString& name() const { return m_name; }
    void setName(const CString& name) { m_name = name; }
    int lineCode() const { return m_lineCode; }
    unsigned firstVersion() const { return m_firstVersion; }
    unsigned lastVersion() const { return m_lastVersion; }
    // Whether a file of this version carries the field (both ends included).
    bool isInVersion(unsigned version) const
    {
        return version >= m_firstVersion && version <= m_lastVersion;
    }
    int attribute() const { return m_attribute; }
    int optionNumber() const { return m_optionNumber; }

protected:
    CField(int lineCode, unsigned firstVersion, unsigned lastVersion = ~0u,
           int attribute = 0, int optionNumber = 0, bool option1 = false, bool option2 = false);
    virtual void streamValue(MyDataStream& ar) = 0;

private:
    CString m_name;
    int m_lineCode;
    unsigned m_firstVersion;
    unsigned m_lastVersion;
    int m_attribute;
    int m_optionNumber;
    bool m_option1;
    bool m_option2;
};

// An amount in dollars. A value the program puts in (=, +=, -=, floorAtZero,
// capAt) is held rounded to the cent, half away from zero, so that every later
// line is worked from the amounts shown, as on the paper form. A value read from
// a file or a string map is kept as it stands. Rates, factors and counts are
// CNumberField or CPercentField, which keep their precision.
class BASIS_EXPORT CFloatField : public CField
{
public:
    explicit CFloatField(double defaultValue = 0.0, int lineCode = 0);
    CFloatField(bool option1, double defaultValue, int lineCode, bool option2,
                ENUMTYPE_FIELD_ATTR attribute, int optionNumber, unsigned firstVersion);
    CFloatField(double defaultValue, int lineCode, bool flag, unsigned firstVersion,
                ENUMTYPE_FIELD_ATTR attribute);

    int GetType() const override { return FIELD_KIND_FLOAT; }
    void writeToString(CString& out) const override;
    bool readFromString(const CString& text) override;
    void toString(CString& out) const override;
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { m_value = m_default; m_heldAtBound = false; }

    // True when the calculation's last assignment lay beyond the largest
    // amount (or was not a number) and the line holds the bound (or 0)
    // instead: the return is reported and cannot be filed as it stands.
    bool heldAtBound() const { return m_heldAtBound; }

    // Rounds the value to n decimals when it is written (-1: as it is).
    void setNDecimalsToSave(int n) { m_decimalsToSave = n; }

    double value() const { return m_value; }
    operator double() const { return m_value; }
    CFloatField& operator=(double v) { m_value = held(v); return *this; }
    CFloatField& operator+=(double v) { m_value = held(m_value + v); return *this; }
    CFloatField& operator-=(double v) { m_value = held(m_value - v); return *this; }
    double operator*(double v) const { return m_value * v; }
    double operator-(double v) const { return m_value - v; }
    double operator+(double v) const { return m_value + v; }
    // A negative amount becomes 0; returns the amount.
    double floorAtZero() { if (m_value < 0.0) m_value = 0.0; return m_value; }
    // An amount above bound becomes bound; returns the amount.
    double capAt(double bound) { if (m_value > bound) m_value = held(bound); return m_value; }
    CFloatField(const CFloatField&) = delete;
    CFloatField& operator=(const CFloatField& other) { m_value = held(other.m_value); return *this; }

    // False for fields that hold a rate, factor or count (kept as given).
    // A flag, not a virtual call: every assignment of every pass asks it.
    bool holdsCents() const { return m_holdsCents; }

protected:
    // For the kinds that hold a rate, factor or count.
    void keepFullPrecision() { m_holdsCents = false; }
    CFloatField(int lineCode, unsigned firstVersion, unsigned lastVersion, double defaultValue);
    void streamValue(MyDataStream& ar) override;

private:
    // v as the field holds it: to the cent for an amount, as given otherwise.
    // A line never holds more than the largest amount, nor anything not a
    // number: what the calculation puts in can be shown, saved and filed.
    // Nor -0.0: it is saved as other bytes than the 0.0 the file reads back.
    double held(double v)
    {
        m_heldAtBound = !IsAmountInRange(v);
        if (m_heldAtBound)
            v = std::isnan(v) ? 0.0 : std::copysign(kMaxAmount, v);
        if (holdsCents())
            v = RoundToCents(v);
        return v == 0.0 ? 0.0 : v;
    }

    double m_value;
    double m_default;
    int m_decimalsToSave = -1;
    bool m_holdsCents = true;
    bool m_heldAtBound = false;
};

// A percentage (per cent, not a fraction).
class BASIS_EXPORT CPercentField : public CFloatField
{
public:
    explicit CPercentField(double defaultValue = 0.0, int lineCode = 0, bool flag = false,
                  unsigned firstVersion = kFirstFileVersion);
    CPercentField(bool option1, double defaultValue, int lineCode, bool option2,
                  ENUMTYPE_FIELD_ATTR attribute, int optionNumber, unsigned firstVersion);
    int GetType() const override { return FIELD_KIND_PERCENT; }
    using CFloatField::operator=;
};

// A rate, factor, ratio or count kept in a float field: an amount that is not
// money, so it keeps its full precision (an exchange rate, 0.205, 365 days).
class BASIS_EXPORT CNumberField : public CFloatField
{
public:
    // Every constructor of an amount field.
    template <class... Args> explicit CNumberField(Args&&... args) : CFloatField(std::forward<Args>(args)...)
    {
        keepFullPrecision();
    }
    using CFloatField::operator=;
};

// A retired amount, present only in files of versions first..last; never written
// by this release, never shown or calculated.
class BASIS_EXPORT CFloatFieldNotused : public CFloatField
{
public:
    CFloatFieldNotused(unsigned firstVersion, unsigned lastVersion);
    int GetType() const override { return FIELD_KIND_FLOAT_NOTUSED; }
    using CFloatField::operator=;
    bool canFieldSavedInXML() const override { return false; }
};

// Choices, radio indexes and counts; -1 is the usual "not answered".
class BASIS_EXPORT CIntField : public CField
{
public:
    explicit CIntField(int defaultValue = -1, ENUMTYPE_FIELD_ATTR attribute = 0);
    CIntField(int lineCode, int defaultValue, ENUMTYPE_FIELD_ATTR attribute);
    CIntField(int lineCode, int defaultValue, ENUMTYPE_FIELD_ATTR attribute, int optionNumber,
              unsigned firstVersion);

    int GetType() const override { return FIELD_KIND_INT; }
    void writeToString(CString& out) const override;
    bool readFromString(const CString& text) override;
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { m_value = m_default; }

    int value() const { return m_value; }
    operator int() const { return m_value; }
    CIntField& operator=(int v) { m_value = v; return *this; }
    CIntField(const CIntField&) = delete;
    CIntField& operator=(const CIntField& other) { m_value = other.m_value; return *this; }

protected:
    void streamValue(MyDataStream& ar) override;
    int m_value;
    int m_default;
};

// A check box: 0 clear, anything else ticked (stored as given).
class BASIS_EXPORT CBoolField : public CIntField
{
public:
    explicit CBoolField(int unused = 0);
    CBoolField(int lineCode, int defaultValue);
    CBoolField(int lineCode, int defaultValue, ENUMTYPE_FIELD_ATTR attribute, int optionNumber,
               unsigned firstVersion);
    int GetType() const override { return FIELD_KIND_BOOL; }
    bool isChecked() const { return m_value != 0; }
    CBoolField& operator=(int v) { m_value = v; return *this; }
    CBoolField& operator=(bool v) { m_value = v ? 1 : 0; return *this; }
};

// A date; null when not entered.
class BASIS_EXPORT CDateField : public CField
{
public:
    explicit CDateField(ENUMTYPE_FIELD_ATTR attribute = 0);
    CDateField(int lineCode, ENUMTYPE_FIELD_ATTR attribute);
    CDateField(const QDate& defaultValue, bool flag, ENUMTYPE_FIELD_ATTR attribute,
               int optionNumber, unsigned firstVersion);

    int GetType() const override { return FIELD_KIND_DATE; }
    void writeToString(CString& out) const override;
    bool readFromString(const CString& text) override;
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { m_value = m_default; }

    const QDate& date() const { return m_value; }
    operator const QDate&() const { return m_value; }
    CDateField& operator=(const QDate& d) { m_value = d; return *this; }
    CDateField(const CDateField&) = delete;
    CDateField& operator=(const CDateField& other) { m_value = other.m_value; return *this; }

    bool IsValid() const { return m_value.isValid(); }
    bool IsZero() const { return !m_value.isValid(); }
    // Year of the date; 0 for a date not entered.
    int getYear() const { return m_value.isValid() ? m_value.year() : 0; }
    int getMonth() const { return m_value.isValid() ? m_value.month() : 0; }
    int getDay() const { return m_value.isValid() ? m_value.day() : 0; }
    // True when the date is entered and lies before year-month-day.
    bool IsBefore(int year, int month, int day) const;
    void setZero() { m_value = QDate(); }

protected:
    void streamValue(MyDataStream& ar) override;

private:
    QDate m_value;
    QDate m_default;
};

class BASIS_EXPORT CDateTimeField : public CField
{
public:
    CDateTimeField();
    // A date and time that files carry from the given version on.
    explicit CDateTimeField(unsigned firstVersion);
    int GetType() const override { return FIELD_KIND_DATETIME; }
    void writeToString(CString& out) const override;
    bool readFromString(const CString& text) override;
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { m_value = QDateTime(); }

    const QDateTime& dateTime() const { return m_value; }
    CDateTimeField& operator=(const QDateTime& d) { m_value = d; return *this; }
    CDateTimeField(const CDateTimeField&) = delete;

protected:
    void streamValue(MyDataStream& ar) override;

private:
    QDateTime m_value;
};

// Text with a maximum length (in characters); longer text is cut on assignment,
// and a longer text read from a file marks the stream corrupt. A NUL is dropped
// and a lone surrogate becomes U+FFFD on assignment, as the return file would
// give them back.
class BASIS_EXPORT CStringField : public CField
{
public:
    explicit CStringField(const char* defaultValue = "", int maxLength = 80);
    CStringField(int lineCode, const char* defaultValue, int maxLength,
                 unsigned firstVersion = kFirstFileVersion);

    int GetType() const override { return FIELD_KIND_STRING; }
    void writeToString(CString& out) const override { out = m_value; }
    bool readFromString(const CString& text) override { assign(text); return true; }
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { m_value = m_default; }

    const CString& str() const { return m_value; }
    operator const CString&() const { return m_value; }
    CStringField& operator=(const QString& s) { assign(s); return *this; }
    // "" is the calculation's usual clearing: no text is built for it.
    CStringField& operator=(const char* s) { assign(s && !*s ? emptyText() : QString::fromUtf8(s)); return *this; }
    CStringField(const CStringField&) = delete;
    CStringField& operator=(const CStringField& other) { m_value = other.m_value; return *this; }
    int maxLength() const { return m_maxLength; }

    bool IsEmptyIfRemoveBlank() const { return m_value.trimmed().isEmpty(); }
    CString GetTrimedString() const { return m_value.trimmed(); }
    // Removes a leading "C/O" (care of) line marker from an address text.
    void removeCOInAddr();

protected:
    void streamValue(MyDataStream& ar) override;

private:
    // The empty (not null) text that "" gives.
    static const QString& emptyText();
    void assign(const QString& s);
    CString m_value;
    CString m_default;
    int m_maxLength;
};

// A text that may carry a social insurance number among other words (the name
// and SIN of a person who was paid): stored as any text, and printed with its
// digits masked, as a SIN is.
class BASIS_EXPORT CSinBearingStringField : public CStringField
{
public:
    using CStringField::CStringField;
    using CStringField::operator=;
};

// A text that is a secret (the NETFILE access code): it lives in memory for
// the session it is typed in and goes only into the request that needs it.
// A return file holds an empty text in its place (the layout is unchanged),
// and it is never handed to printing.
class BASIS_EXPORT CSecretStringField : public CStringField
{
public:
    using CStringField::CStringField;
    using CStringField::operator=;
    bool canFieldSavedInXML() const override { return false; }

protected:
    void streamValue(MyDataStream& ar) override;
};
