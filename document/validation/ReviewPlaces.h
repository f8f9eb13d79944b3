#pragma once
#include <QString>
#include <QStringList>

// Where a review message or warning points the preparer: the T1's pages by
// the tabs the program shows, and the entries whose lines or boxes it names.
namespace ReviewPlaces {

// The message with each page of the paper T1 (or of its Schedule 1) it names
// replaced by the tab that holds those lines: "on page 2 of T1" becomes "on
// the Total Income tab of T1". With ofT1 (the T1's own messages and those of
// the return as a whole) a page named without a form is also the T1's.
QString withTabTitles(const QString& message, bool ofT1);

// The names of the entries the message points at, in the order it names
// them: a line or field gives its five-digit and its short field name
// ("line 24400": fld_24400, fld_244), a box its slip field ("box 14": box_14).
QStringList boxNames(const QString& message);

// Whether the message is about the T1 itself: it names the T1 or one of its lines.
bool aboutT1(const QString& message);

// The federal form, not the T1, of the line or field the message names first
// ("field 17900 of Schedule 3", "Field 65210 in form T1212"): its type, 0 when
// the message names no such line.
int formOfNamedLine(const QString& message);

// Whether the message is about the program's preferences (the EFILER ID and
// password): it sends the preparer to Start | Preference.
bool aboutPreferences(const QString& message);

} // namespace ReviewPlaces
