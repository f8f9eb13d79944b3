// libProvON's one exported symbol.
#include "COntarioTaxManager.h"

QL_EXPORT_TAX_MANAGER(COntarioTaxManager)
