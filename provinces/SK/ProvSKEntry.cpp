// libProvSK's two exported symbols: its manager and its split-income row.
#include "CSKTaxManager.h"
#include "SaskatchewanFigures.h"

QL_EXPORT_TAX_MANAGER(CSKTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(SaskatchewanFigures::kSplitIncomeRates)
