#include "TaxData_SK_Sch11.h"

// The new year starts from what this year carried forward, whether or not the
// rest of the old data is kept (true).
TaxData_SK_Sch11::TaxData_SK_Sch11() : ProvUnusedSchedule11Form(kType, true)
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_Line8SK428), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9),
               QL_FIELD(fld_10), QL_FIELD(fld_14), QL_FIELD(fld_15), QL_FIELD(fld_16)});
}
