#pragma once
#include "worksheets/LineWorksheetPage.h"

// The income worksheet of Part 3A (worksheet 100) and of Part 3B (200): the
// gross income and the parts of it the return files on lines of its own.
QL_LINE_WORKSHEET_PAGE(WST2125Busi_tab1);
