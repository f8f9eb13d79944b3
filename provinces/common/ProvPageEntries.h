#pragma once
#include "PageTables.h"
#include <initializer_list>

class BaseTaxPage;
class QString;
class QWidget;

// What the entry boxes of a province page take as the user types: a count, a
// number of months or days, a fraction. A box whose text the pattern refuses
// keeps the keystroke out, so nothing is silently rounded on the way in.
namespace ProvPageEntries {

// A number of people or claims.
inline constexpr const char* kCount = "\\s*[0-9]{0,3}\\s*";
// Whole months of the year, 0 to 12.
inline constexpr const char* kMonths = "\\s*(1[0-2]|[0-9])?\\s*";
// Whole days of the year, 0 to 366.
inline constexpr const char* kDays = "\\s*(36[0-6]|3[0-5][0-9]|[12]?[0-9]?[0-9])?\\s*";
// A fraction below 1, to the cent: 0 to 0.99.
inline constexpr const char* kFraction = "\\s*0?(\\.[0-9]{0,2})?\\s*";
// A whole number that may be written with thousands separators.
inline constexpr const char* kWhole = "\\s*([0-9][0-9,]*)?\\s*";

// The boxes of the page with these object names take only what the pattern
// matches (a box the page lacks is skipped).
void acceptOnly(QWidget& page, std::initializer_list<const char*> boxes, const char* pattern);

// Lines the calculation fills, bound to show their field and nothing else
// (a copy "<name>_1" shows the field of its name without the ending), read-only
// with their source as tooltip (PageTables::setCalculated). Call before the
// base binds the page by name.
void showCalculated(BaseTaxPage& page, std::initializer_list<PageTables::Calculated> rows);
void showCalculated(BaseTaxPage& page, const QString& box, const QString& source);

} // namespace ProvPageEntries
