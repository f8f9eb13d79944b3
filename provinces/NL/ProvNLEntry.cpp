// libProvNL's one exported symbol.
#include "NLTaxManager.h"

QL_EXPORT_TAX_MANAGER(NLTaxManager)
