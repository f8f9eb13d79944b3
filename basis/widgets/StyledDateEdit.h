#pragma once
#include "BasisGlobal.h"
#include <QDateEdit>
#include <QDateTimeEdit>

// A date box of a form page, "yyyy/MM/dd" unless the form sets another format.
// It can show "no date": the lowest date of its range is displayed blank and
// read back as a null date.
class BASIS_EXPORT StyledDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget* parent = nullptr);
    // Shows d; a null date shows blank.
    void setNullableDate(const QDate& d);
    // The shown date; null when blank.
    QDate nullableDate() const;
    // What a null date or one before it is shown as (blank, as the earliest
    // date of the box's range).
    static QDate blankDate();

protected:
    // A digit typed into a blank box starts a date there: the year section
    // takes it and the sections follow as they fill (19850315 gives 1985/03/15).
    void keyPressEvent(QKeyEvent* event) override;
};

// A date-and-time box; null shows blank as with StyledDateEdit.
class BASIS_EXPORT StyledDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit StyledDateTimeEdit(QWidget* parent = nullptr);
    void setNullableDateTime(const QDateTime& d);
    QDateTime nullableDateTime() const;

protected:
    // As a blank date box: a digit starts a date and time in the year section.
    void keyPressEvent(QKeyEvent* event) override;
};
