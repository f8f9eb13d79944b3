// libProvON's two exported symbols: its manager and its split-income row.
#include "COntarioTaxManager.h"
#include "OntarioFigures.h"

QL_EXPORT_TAX_MANAGER(COntarioTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(OntarioFigures::kSplitIncomeRates)
