// libProvMB's two exported symbols: its manager and its split-income row.
#include "CMBTaxManager.h"
#include "ManitobaFigures.h"

QL_EXPORT_TAX_MANAGER(CMBTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(ManitobaFigures::kSplitIncomeRates)
