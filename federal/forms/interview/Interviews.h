#pragma once
#include "Nationforms.h"
#include "TaxTypes.h"

class CTaxData_Form;

namespace Interviews {
// A new, empty interview of a federal type (1 to 5); null for any other type
// (the province's interview comes from its plug-in).
NATIONFORMS_EXPORT CTaxData_Form* create(ENUMTYPE_TAXWIZARD type);
} // namespace Interviews
