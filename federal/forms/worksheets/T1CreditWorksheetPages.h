#pragma once
#include "LineWorksheetPage.h"

// The worksheets of the T1's federal credits and of its refund page.
QL_LINE_WORKSHEET_PAGE(WST1F31400_tab1);   // pension income amount
QL_LINE_WORKSHEET_PAGE(WST1F31600_tab1);   // disability amount for self
QL_LINE_WORKSHEET_PAGE(WST1F32400_tab1);   // tuition transferred from a child
QL_LINE_WORKSHEET_PAGE(WST1F41300_tab1);   // labour-sponsored funds (LSVCC)
QL_LINE_WORKSHEET_PAGE(WST1Logging_tab1);  // logging tax credit (British Columbia, Quebec)
QL_LINE_WORKSHEET_PAGE(WST1F43700_tab1);   // income tax deducted
QL_LINE_WORKSHEET_PAGE(WST1F45200_tab1);   // refundable medical expense supplement
