#include "NTTaxManager.h"
#include "NorthwestTerritoriesFigures.h"

QL_EXPORT_TAX_MANAGER(NTTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(NorthwestTerritoriesFigures::kSplitIncomeRates)
