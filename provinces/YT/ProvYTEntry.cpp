#include "YTTaxManager.h"
#include "YukonFigures.h"
QL_EXPORT_TAX_MANAGER(YTTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(YukonFigures::kSplitIncomeRates)
