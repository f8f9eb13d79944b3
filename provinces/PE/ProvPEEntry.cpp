// libProvPE's two exported symbols: its manager and its split-income row.
#include "PETaxManager.h"
#include "PrinceEdwardIslandFigures.h"

QL_EXPORT_TAX_MANAGER(PETaxManager)
QL_EXPORT_SPLIT_INCOME_RATES(PrinceEdwardIslandFigures::kSplitIncomeRates)
