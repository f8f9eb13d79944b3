#pragma once
#include "Nationforms.h"

class BaseTaxPage;
class TaxData_Sch3;

// What the two buttons beside the extra share rows of Schedule 3 do (period 2,
// publicly traded shares). Each works on the page's schedule, runs its dialog
// through DialogRunner and asks the page to recalculate when rows changed.
namespace Sch3ExtraShareCommands {

// "Apply changes/View Extra Entries": brings the rows to the number asked for
// on the page (asking before rows are deleted), then shows them in the table
// dialog; a number of 0 drops them all.
NATIONFORMS_EXPORT void viewExtraShares(BaseTaxPage& page, TaxData_Sch3& sch3);

// "Import Entries from .csv file": asks for the file and its columns, then
// replaces the rows with the file's first 1000 rows or adds those after them.
// A file that is missing, unreadable, too large, not CSV or without a row is
// reported and changes nothing.
NATIONFORMS_EXPORT void importShares(BaseTaxPage& page, TaxData_Sch3& sch3);

// Rows taken from one file at most.
constexpr int kMaxImportRows = 1000;

} // namespace Sch3ExtraShareCommands
