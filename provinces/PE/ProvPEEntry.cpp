// libProvPE's one exported symbol.
#include "PETaxManager.h"

QL_EXPORT_TAX_MANAGER(PETaxManager)
