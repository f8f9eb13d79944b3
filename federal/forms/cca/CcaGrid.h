#pragma once
#include "Nationforms.h"
#include <initializer_list>
#include <vector>

class BaseTaxPage;
class QBoxLayout;

// The areas of a capital cost allowance schedule laid out from tables: a
// heading, the numbered columns with their titles, one row of entries per
// class (or detail line) and the totals below. Every entry bears the
// persistent name of its field, the column's stem followed by the row number
// ("fld_a_Claim_" gives fld_a_Claim_1 to fld_a_Claim_18), so the page base
// binds it by name. Each statement's schedule page (T2125, T776, T2121,
// T2042, T1163) is its tables with its own stems over the one builder.
namespace CcaGrid {

enum class Entry
{
    Amount,      // typed
    ClassNumber, // typed, one decimal (10.1)
    Text,        // typed text
    Percent,     // typed, four decimals
    Days,        // typed, a whole number of days
    Calculated,  // read-only: the schedule's calculation fills it
    Overridable, // calculated unless the row's override box is ticked; then typed
    Date,        // typed date
    Province,    // the list of provinces and territories (a partner's)
};

struct Column
{
    const char* number;  // the column's number over its title; null: none
    const char* title;
    const char* stem;    // the entry's name without the row number
    Entry entry = Entry::Amount;
    // The tooltip: where a calculated entry comes from, the limit of a typed one.
    const char* hint = nullptr;
    // A check box "o" before the entry (stem without the row number): for an
    // overridable column it opens the entry; otherwise it is the row's own
    // switch (the half-year rule reversed).
    const char* overrideStem = nullptr;
    const char* overrideHint = nullptr;
    int maxLength = 0;   // a text's limit
    bool percent = false; // an overridable percentage: four decimals
    // A switch of the row's own (not an override): its title over the boxes, which
    // also names each box; null: the box reads "o" and is named after the entry.
    const char* overrideTitle = nullptr;
};

// A line below the rows, its entry under a column.
struct Total
{
    const char* caption;
    const char* field;
    const char* underColumn;  // the column's number (or title when it has none)
    bool calculated = true;
    const char* hint = nullptr;
    bool bold = false;
    Entry shown = Entry::Amount;  // Percent: four decimals
};

struct Area
{
    const char* heading;  // null: none
    int rows;
    bool rowNumbers;
    // The columns in bands shown one below the other, each band a grid with
    // its own titles and row numbers, so a wide schedule fits the page.
    std::vector<std::vector<Column>> bands;
    std::vector<Total> totals;  // under the band holding their column
    const char* note = nullptr;  // a word-wrapped note under the heading; null: none
};

// Builds the area's grids into the layout; texts are translated in the
// context of the page's class. Call from the page's constructor.
NATIONFORMS_EXPORT void addArea(BaseTaxPage& page, QBoxLayout& layout, const Area& area);

// After the page is bound: calculated entries read-only with their sources.
NATIONFORMS_EXPORT void markCalculated(BaseTaxPage& page, const Area& area);

// After every refill: an overridable entry takes typing only while its row's
// box is ticked.
NATIONFORMS_EXPORT void applyOverrides(BaseTaxPage& page, const Area& area);

} // namespace CcaGrid
