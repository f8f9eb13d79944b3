#pragma once
#include "worksheets/LineWorksheetPage.h"

// The net income worksheet of one partnership of the summary.
QL_LINE_WORKSHEET_PAGE(WST5013NetInc_tab1);
