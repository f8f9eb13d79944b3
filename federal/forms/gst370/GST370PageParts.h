#pragma once
#include "GST370Charts.h"

class BaseTaxPage;
class DoubleLineEdit;
class QGridLayout;
class QLabel;
class QString;

// What the three GST370 pages build alike: headings, captions, line numbers,
// filing codes and amount boxes named after their fields, and the chart of
// expense rows that Chart 1 (page 2) and Chart 2 (page 3) share. Texts are
// translated in the context of the page's class.
namespace GST370PageParts {

QString tr(const BaseTaxPage& page, const char* text);
// 12-point bold across the row.
QLabel* heading(BaseTaxPage& page, QGridLayout& grid, int row, const char* text, int columns);
// A caption that wraps within its cell.
QLabel* caption(BaseTaxPage& page, const char* text, bool bold = false);
// A line number beside its box.
QLabel* lineNumber(BaseTaxPage& page, const char* number);
// A filing code: white on black.
QLabel* filingCode(BaseTaxPage& page, const char* code);
// A framed, centred column heading.
QLabel* columnHeading(BaseTaxPage& page, const char* text);
DoubleLineEdit* amount(BaseTaxPage& page, const QByteArray& field);

// A chart of expense rows: the three column groups over their three rates,
// then one grid row of nine boxes per expense row (captioned), from grid row
// `row` on; returns the next free grid row. Column (3) is marked calculated
// by markEligible once the page is bound.
int addChart(BaseTaxPage& page, QGridLayout& grid, int row, const GST370Charts::ExpenseRow* rows, int count);
void markEligible(BaseTaxPage& page, const GST370Charts::ExpenseRow* rows, int count);

} // namespace GST370PageParts
