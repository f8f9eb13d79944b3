#include "NTTaxManager.h"

QL_EXPORT_TAX_MANAGER(NTTaxManager)
