#pragma once
#include <vector>

class BaseTaxPage;
class QBoxLayout;

// The lines of the fishing statement's pages as tables: each line a caption,
// its filing code and the entry named after its field, so the page base binds
// it by name; and tables of numbered rows (the partners). Texts are
// translated in the context of the page's class.
namespace T2121PageLines {

enum class Kind
{
    Heading,     // 12-point bold, across the page
    Note,        // plain text across the page
    Amount,      // typed
    Calculated,  // read-only: the statement's calculation fills it
    Text,        // typed text
    Check,       // a check box, its caption beside it
    Date,
    Percent,     // typed, four decimals
    Count,       // typed, no decimals
    Province,    // the list of provinces and territories
    Method,      // "Accrual" (0) or "Cash" (1)
};

struct Line
{
    Kind kind;
    const char* caption;
    const char* field = nullptr;  // persistent name; null: a caption only
    const char* code = nullptr;   // the filing code or amount letter beside the entry
    // The tooltip: where a calculated line comes from, the rule of a typed one.
    const char* hint = nullptr;
    int maxLength = 0;            // a text's limit
};

// A table of numbered rows: one column per entry, named stem + row number.
struct Column
{
    const char* title;
    const char* stem;
    Kind kind;
    const char* hint = nullptr;
    int maxLength = 0;
};

struct Table
{
    const char* heading;
    int rows;
    std::vector<Column> columns;
};

void addLines(BaseTaxPage& page, QBoxLayout& layout, const std::vector<Line>& lines);
void addTable(BaseTaxPage& page, QBoxLayout& layout, const Table& table);

// Once the page is bound: the calculated entries read-only with their sources.
void markCalculated(BaseTaxPage& page, const std::vector<Line>& lines);
void markCalculated(BaseTaxPage& page, const Table& table);

} // namespace T2121PageLines
