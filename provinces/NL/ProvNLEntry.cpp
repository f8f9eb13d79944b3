// libProvNL's two exported symbols: its manager and its split-income row.
#include "NLTaxManager.h"
#include "NewfoundlandLabradorFigures.h"

QL_EXPORT_TAX_MANAGER(NLTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(NewfoundlandLabradorFigures::kSplitIncomeRates)
