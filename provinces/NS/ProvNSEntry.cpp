// libProvNS's one exported symbol.
#include "NSTaxManager.h"

QL_EXPORT_TAX_MANAGER(NSTaxManager)
