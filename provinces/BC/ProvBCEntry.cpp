// libProvBC's two exported symbols: its manager and its split-income row.
#include "CBCTaxManager.h"
#include "BritishColumbiaFigures.h"

QL_EXPORT_TAX_MANAGER(CBCTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(BritishColumbiaFigures::kSplitIncomeRates)
