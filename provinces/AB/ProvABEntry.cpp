#include "CABTaxManager.h"

QL_EXPORT_TAX_MANAGER(CABTaxManager)
