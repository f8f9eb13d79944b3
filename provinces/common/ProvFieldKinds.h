#pragma once
#include "Fields.h"
#include <initializer_list>

// The field kinds the provincial forms are made of, so that a form's member
// list reads as its lines: what is typed, what is carried in, what is worked out.
// Each kind fixes the constructor flags the kind always takes; the version is the
// first return-file version that carries the field. Amounts are held to the cent
// by the field layer; rates keep their precision.
namespace ProvField {

// A working line the form computes and shows (not filed by itself).
template <unsigned Version = 65536>
struct Work : CFloatField
{
    Work() : CFloatField(false, 0.0, 0, true, 0, 0, Version) {}
    using CFloatField::operator=;
};

// A rate or factor the form computes or carries: kept at full precision.
template <unsigned Version = 65536, int Line = 0>
struct Rate : CNumberField
{
    Rate() : CNumberField(false, 0.0, Line, true, 0, 0, Version) {}
    using CFloatField::operator=;
};

// A rate stored as a plain amount is (no flags), at full precision.
template <int Line = 0>
struct PlainRate : CNumberField
{
    PlainRate() : CNumberField(0.0, Line) {}
    using CFloatField::operator=;
};

// A plain amount: stored, no line code.
template <int Line = 0>
struct Plain : CFloatField
{
    Plain() : CFloatField(0.0, Line) {}
    using CFloatField::operator=;
};

// A count (months of study) stored as a plain number, no line code.
struct PlainCount : CNumberField
{
    PlainCount() : CNumberField(0.0, 0) {}
    using CFloatField::operator=;
};

// An amount with a line code that is entered or carried in (option 1 or 3).
template <int Line, int Option = 1, unsigned Version = 65536>
struct Input : CFloatField
{
    Input() : CFloatField(true, 0.0, Line, false, 0, Option, Version) {}
    using CFloatField::operator=;
};

// An amount with a line code that the form computes (option 1 or 3).
template <int Line, int Option = 1>
struct Calc : CFloatField
{
    Calc() : CFloatField(false, 0.0, Line, true, 0, Option, 65536) {}
    using CFloatField::operator=;
};

// A check box without a line code.
struct Check : CBoolField
{
    Check() : CBoolField(0, 0) {}
    using CBoolField::operator=;
};

// A yes/no question: -1 not answered, 0 yes, 1 no.
struct Question : CIntField
{
    Question() : CIntField(-1, 0) {}
    using CIntField::operator=;
    bool isYes() const { return value() == 0; }
    bool isNo() const { return value() == 1; }
    bool isAnswered() const { return value() == 0 || value() == 1; }
};

// A line that is "not below 0".
inline double atLeastZero(double amount) { return amount < 0.0 ? 0.0 : amount; }

// Lines a step clears together.
inline void setZero(std::initializer_list<CFloatField*> fields)
{
    for (CFloatField* f : fields)
        *f = 0.0;
}

// Entries that may not be negative (wages, amounts carried back): a negative
// entry becomes 0.
inline void floorAtZero(std::initializer_list<CFloatField*> fields)
{
    for (CFloatField* f : fields)
        f->floorAtZero();
}

} // namespace ProvField
