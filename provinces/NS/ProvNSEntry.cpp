// libProvNS's two exported symbols: its manager and its split-income row.
#include "NSTaxManager.h"
#include "NovaScotiaFigures.h"

QL_EXPORT_TAX_MANAGER(NSTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(NovaScotiaFigures::kSplitIncomeRates)
