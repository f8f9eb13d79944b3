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

namespace {
// A digit typed into a blank box: it shows a first day of a month, which the
// typing then replaces section by section from the year.
void startDateIfBlank(QDateTimeEdit& box, bool blank, const QKeyEvent& event)
{
    const QString typed = event.text();
    if (!blank || typed.size() != 1 || !typed.at(0).isDigit() || box.isReadOnly())
        return;
    box.setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    box.setCurrentSection(QDateTimeEdit::YearSection);
    box.setSelectedSection(QDateTimeEdit::YearSection);
}
} // namespace

void StyledDateEdit::keyPressEvent(QKeyEvent* event)
{
    startDateIfBlank(*this, nullableDate().isNull(), *event);
    QDateEdit::keyPressEvent(event);
}

void StyledDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    startDateIfBlank(*this, nullableDateTime().isNull(), *event);
    QDateTimeEdit::keyPressEvent(event);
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
