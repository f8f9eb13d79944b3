// libProvMB's one exported symbol.
#include "CMBTaxManager.h"

QL_EXPORT_TAX_MANAGER(CMBTaxManager)
