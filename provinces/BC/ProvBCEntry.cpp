// libProvBC's one exported symbol.
#include "CBCTaxManager.h"

QL_EXPORT_TAX_MANAGER(CBCTaxManager)
