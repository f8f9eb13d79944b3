#pragma once
#include "Nationforms.h"
#include "TaxTypes.h"
#include <vector>

class CTaxData_Form;

// The slip types this library holds data classes for, in type order.
NATIONFORMS_EXPORT const std::vector<ENUMTYPE_SLIP>& FederalSlipTypes();
// A new, empty slip of the type (the caller owns it); null for any other type.
NATIONFORMS_EXPORT CTaxData_Form* NewSlipData(int slipType);
// Whether NewSlipData makes a slip of the type (what the slip commands may offer).
NATIONFORMS_EXPORT bool CanCreateSlip(int slipType);
