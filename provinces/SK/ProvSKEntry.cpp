// libProvSK's one exported symbol.
#include "CSKTaxManager.h"

QL_EXPORT_TAX_MANAGER(CSKTaxManager)
