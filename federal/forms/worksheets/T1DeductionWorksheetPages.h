#pragma once
#include "LineWorksheetPage.h"

// The worksheets of the T1's deductions, opened from its "Net/Taxable Income"
// page, and the text-only page of line 22900.
QL_LINE_WORKSHEET_PAGE(WST1F20700_tab1);  // registered pension plan deduction
QL_LINE_WORKSHEET_PAGE(WST1F21200_tab1);  // union and professional dues
QL_LINE_WORKSHEET_PAGE(WST1F21300_tab1);  // UCCB repayment
QL_LINE_WORKSHEET_PAGE(WST1F21700_tab1);  // allowable business investment loss
QL_LINE_WORKSHEET_PAGE(WST1F22900_tab1);  // other employment expenses: which form to add
QL_LINE_WORKSHEET_PAGE(WST1F23200_tab1);  // other deductions
QL_LINE_WORKSHEET_PAGE(WST1F23210_tab1);  // federal COVID-19 benefits repayment
QL_LINE_WORKSHEET_PAGE(WST1F24900_tab1);  // security options deductions
QL_LINE_WORKSHEET_PAGE(WST1F25100_tab1);  // limited partnership losses of other years
QL_LINE_WORKSHEET_PAGE(WST1F25200_tab1);  // non-capital losses of other years
QL_LINE_WORKSHEET_PAGE(WST1F25600_tab1);  // additional deductions
