// libProvNU's two exported symbols: its manager and its split-income row.
#include "NUTaxManager.h"
#include "NunavutFigures.h"

QL_EXPORT_TAX_MANAGER(NUTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(NunavutFigures::kSplitIncomeRates)
