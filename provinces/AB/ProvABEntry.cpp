#include "CABTaxManager.h"
#include "AlbertaFigures.h"

QL_EXPORT_TAX_MANAGER(CABTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(AlbertaFigures::kSplitIncomeRates)
