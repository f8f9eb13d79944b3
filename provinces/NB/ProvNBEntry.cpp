// libProvNB's two exported symbols: its manager and its split-income row.
#include "NBTaxManager.h"
#include "NewBrunswickFigures.h"

QL_EXPORT_TAX_MANAGER(NBTaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(NewBrunswickFigures::kSplitIncomeRates)
