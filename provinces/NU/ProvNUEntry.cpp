// libProvNU's one exported symbol.
#include "NUTaxManager.h"

QL_EXPORT_TAX_MANAGER(NUTaxManager)
