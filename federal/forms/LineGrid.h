#pragma once
#include "Nationforms.h"
#include <vector>

class BaseTaxPage;
class QBoxLayout;

// A form page's lines laid out from a table, as the paper form prints them:
// the caption, an optional entry beside it (a description, a base amount),
// the agency's line code in a black box or the operator, then the amount in
// the inner column (an amount still being worked out) or the outer column
// (a line's result), each with its line number. An inner amount may be
// carried to the outer column by a shown copy. Boxes bear their fields'
// persistent names, so the page base binds them by name; a copy named other
// than "<field>_1" is bound by the page itself.
namespace LineGrid {

enum class Box
{
    None,        // a caption only
    Amount,      // typed
    Calculated,  // read-only: the form's calculation fills it
    Ratio,       // read-only, four decimals
    Percent,     // typed percentage (an ownership share): four decimals
    ShownPercent, // read-only percentage: four decimals
    Count,       // typed count (webpages): a whole number unless a fraction is typed
    Text,        // typed text
    Date,        // typed date
    YesNo,       // "Yes" stores 0, "No" stores 1
    Check,       // a check box; its caption is the row's extraText
};

struct Row
{
    enum Kind { Heading, SubHeading, Note, Line };
    Kind kind = Line;
    const char* caption = nullptr;
    const char* code = nullptr;    // the agency's line code (black box)
    const char* sign = nullptr;    // "+", "-", "=", "X", "/" when no code stands there
    const char* field = nullptr;
    const char* number = nullptr;  // the line number, "=>" when carried right
    Box box = Box::Amount;
    bool inner = false;
    const char* hint = nullptr;    // a calculated box's source; a typed box's rule
    int maxLength = 0;             // a text box's limit
    // An entry between the caption and the amount, and the text after it.
    const char* extraField = nullptr;
    Box extraBox = Box::None;
    const char* extraText = nullptr;
    int extraMaxLength = 0;
    // The inner amount carried to the outer column.
    const char* copy = nullptr;
    const char* copySign = nullptr;
    const char* copyNumber = nullptr;
    const char* copyHint = nullptr;  // null: the amount beside it, carried
    bool digitsOnly = false;        // a text box of maxLength digits (a code the filing takes as digits)

    Row withEntry(const char* f, Box b, const char* after = nullptr, int maxLength = 0) const
    {
        Row r = *this;
        r.extraField = f;
        r.extraBox = b;
        r.extraText = after;
        r.extraMaxLength = maxLength;
        return r;
    }
    // copyName is "<field>_1", or the name of a field worked out from the inner amount.
    Row carried(const char* copyName, const char* s, const char* n, const char* h = nullptr) const
    {
        Row r = *this;
        r.copy = copyName;
        r.copySign = s;
        r.copyNumber = n;
        r.copyHint = h;
        return r;
    }
    Row coded(const char* lineCode) const
    {
        Row r = *this;
        r.code = lineCode;
        return r;
    }
    Row limitedTo(int length) const
    {
        Row r = *this;
        r.maxLength = length;
        return r;
    }
    // A text box that takes only digits, at most length of them.
    Row digits(int length) const
    {
        Row r = limitedTo(length);
        r.digitsOnly = true;
        return r;
    }
};

inline Row heading(const char* text) { return Row{Row::Heading, text}; }
inline Row subHeading(const char* text) { return Row{Row::SubHeading, text}; }
inline Row note(const char* text) { return Row{Row::Note, text}; }
// A line whose amount stands in the outer column.
inline Row line(const char* caption, const char* code, const char* sign, const char* field, const char* number,
                Box box = Box::Amount, const char* hint = nullptr)
{
    return Row{Row::Line, caption, code, sign, field, number, box, false, hint};
}
// A line whose amount stands in the inner column.
inline Row inner(const char* caption, const char* sign, const char* field, const char* number, Box box = Box::Amount,
                 const char* hint = nullptr)
{
    return Row{Row::Line, caption, nullptr, sign, field, number, box, true, hint};
}

// Builds the rows into the layout as one grid; texts are translated in the
// context of the page's class. Call from the page's constructor.
NATIONFORMS_EXPORT void addRows(BaseTaxPage& page, QBoxLayout& layout, const std::vector<Row>& rows);

// After the page is bound: calculated boxes read-only with their sources,
// typed boxes with their rules.
NATIONFORMS_EXPORT void markCalculated(BaseTaxPage& page, const std::vector<Row>& rows);

} // namespace LineGrid
