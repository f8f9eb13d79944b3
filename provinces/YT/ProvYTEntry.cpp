#include "YTTaxManager.h"
QL_EXPORT_TAX_MANAGER(YTTaxManager)
