#include "StyledDateEdit.h"
#include <QKeyEvent>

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

QDate StyledDateEdit::blankDate()
{
    return kBlankDate;
}

QDate StyledDateEdit::nullableDate() const
{
    return date() == minimumDate() ? QDate() : date();
}

void StyledDateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (nullableDate().isNull() && typed.size() == 1 && typed.at(0).isDigit() && !isReadOnly()) {
        // A first day of a month the typing then replaces section by section.
        setDate(QDate(2000, 1, 1));
        setCurrentSection(QDateTimeEdit::YearSection);
        setSelectedSection(QDateTimeEdit::YearSection);
    }
    QDateEdit::keyPressEvent(event);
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
