#pragma once
#include "PrintedForm.h"
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <utility>

class BaseTaxPage;
class CField;

// The filled lines of a page whose fields are bound (syncData done), in the
// order its layouts place them. A line is a row of the page's layout holding
// a bound entry: its caption is the row's text, its number the line number
// printed beside the entry ("10400+" gives 10400; else the index number at
// the margin, else the field's line code), its value the entry's text.
namespace PageLines {

// How a line's value reads from its field, as the page's entry shows it.
enum class Reads { Amount, Text, MultiLine, Check, Choice, Date, DateTime, Widget };

// Where an entry's field is: among the form's shownUnregisteredFields.
constexpr int kUnregistered = -2;

// One line of a page as its layout gives it: the field it prints (by its
// place among the fields of the form or of one of its worksheets), how its
// value reads, its caption and number, whether it holds a S.I.N. and the
// boxes it prints only with.
struct Entry
{
    const CField* field = nullptr;  // of the page the table was read from
    int fieldIndex = -1;            // among the fields of the form or its worksheet; -1: none of the form's
    int worksheet = -1;             // the form's worksheet holding the field; -1: the form itself,
                                    // kUnregistered: the form's shownUnregisteredFields
    Reads reads = Reads::Widget;
    int decimals = 2;
    bool count = false;             // an amount box showing a count
    bool fractionRate = false;      // an amount box of a rate held as a fraction
    std::vector<std::pair<int, QString>> choices;  // a choice's stored value and its text
    QString inputMask;                              // a text box's, which its text shows through
    int maxLength = -1;                             // a text box's; -1: none of its own
    QString dateFormat;                             // a date box's, with its range and locale:
    QDateTime earliest;                             // its earliest date shows blank
    QDateTime latest;
    Qt::TimeSpec timeSpec = Qt::LocalTime;
    QLocale locale;
    QString name;                                   // the entry's object name
    QString caption;
    QString number;
    bool sin = false;
    QStringList onlyWith;
};

// A page's lines in print order. fromData: every value reads from its form's
// own fields (its worksheets' and those it shows unregistered) just as the
// page shows it, so the table prints any form of the page's kind whose
// layout does not follow its values.
struct Table
{
    std::vector<Entry> entries;
    bool fromData = false;
};

std::vector<PrintedLine> of(BaseTaxPage& page);

// "(attach Form CPT20)": a caption that is remarks in brackets and nothing else.
bool isRemark(const QString& text);
// "a) Years designated after 1981": a line of a list, not a text cut at its start.
bool isEnumerated(const QString& text);

// The page's table, read from its layout.
Table tableOf(BaseTaxPage& page);

// The lines of a table filled from the form's fields (a table fromData only).
std::vector<PrintedLine> of(const Table& table, const CTaxData_Form& form);

}
