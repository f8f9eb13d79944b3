// libProvNB's one exported symbol.
#include "NBTaxManager.h"

QL_EXPORT_TAX_MANAGER(NBTaxManager)
