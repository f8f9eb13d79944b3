#pragma once
#include "LineWorksheetPage.h"

// The worksheets of the T1's total income lines, opened from its "Total
// Income" page.
QL_LINE_WORKSHEET_PAGE(WST1F10400_tab1);  // other employment income
QL_LINE_WORKSHEET_PAGE(WST1F11500_tab1);  // other pensions and superannuation
QL_LINE_WORKSHEET_PAGE(WST1F11700_tab1);  // universal child care benefit
QL_LINE_WORKSHEET_PAGE(WST1F12200_tab1);  // partnership income
QL_LINE_WORKSHEET_PAGE(WST1F12900_tab1);  // RRSP income
QL_LINE_WORKSHEET_PAGE(WST1F13000_tab1);  // other income
QL_LINE_WORKSHEET_PAGE(WST1F14400_tab1);  // workers' compensation benefits
QL_LINE_WORKSHEET_PAGE(WST1F14500_tab1);  // social assistance payments
QL_LINE_WORKSHEET_PAGE(WST1F15000_tab1);  // income before entry or after departure (52920, 52930)
