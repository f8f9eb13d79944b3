#include "StyledDateEdit.h"

namespace {
// The blank date sits one day before any real date a return holds.
const QDate kBlankDate(1800, 1, 1);
}

StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setMinimumDate(kBlankDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kBlankDate);
}

void StyledDateEdit::setNullableDate(const QDate& d)
{
    setDate(d.isValid() && d > kBlankDate ? d : kBlankDate);
}

QDate StyledDateEdit::nullableDate() const
{
    return date() == minimumDate() ? QDate() : date();
}

StyledDateTimeEdit::StyledDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
    setMinimumDateTime(QDateTime(kBlankDate, QTime(0, 0)));
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(minimumDateTime());
}

void StyledDateTimeEdit::setNullableDateTime(const QDateTime& d)
{
    setDateTime(d.isValid() && d > minimumDateTime() ? d : minimumDateTime());
}

QDateTime StyledDateTimeEdit::nullableDateTime() const
{
    return dateTime() == minimumDateTime() ? QDateTime() : dateTime();
}
