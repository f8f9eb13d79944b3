#pragma once
#include "Nationforms.h"

class BaseTaxPage;
class QBoxLayout;

// A TL2 trip log laid out in code: the title, the column headers, 36 trip
// rows of ten cells and the meal and lodging totals. Each cell bears the
// persistent name of its field, the column's stem after the log's prefix and
// before the row number ("fld_" gives fld_day_1, "fld_part2B_" gives
// fld_part2B_day_1), so the page base binds it by name.
namespace TripLogGrid {

struct Log
{
    const char* title;
    const char* prefix;
    const char* mealTotal;
    const char* mealMark;   // "(i)"
    const char* lodgeTotal;
    const char* lodgeMark;  // "(ii)"
};

// Texts are translated in the context of the page's class.
NATIONFORMS_EXPORT void addLog(BaseTaxPage& page, QBoxLayout& layout, const Log& log);

// After the page is bound: the totals read-only with their sources.
NATIONFORMS_EXPORT void markTotals(BaseTaxPage& page, const Log& log);

} // namespace TripLogGrid
