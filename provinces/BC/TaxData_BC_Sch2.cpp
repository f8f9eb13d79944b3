#include "TaxData_BC_Sch2.h"
#include "BritishColumbiaFigures.h"

using namespace BritishColumbiaFigures;

TaxData_BC_Sch2::TaxData_BC_Sch2()
    : ProvSchedule2(kType, {PROV_BC, kCredits.pensionMax, kCredits.disabilityBase, kSpouseUnder18DisabilityMax,
                            kTuitionTransferMax, false, false, true})
{
    addFields({QL_FIELD(fld_overwrite_5902), QL_FIELD(fld_5902), QL_FIELD(fld_2), QL_FIELD(fld_3), QL_FIELD(fld_4),
               QL_FIELD(fld_5), QL_FIELD(fld_SpF26000), QL_FIELD(fld_SpTaxInc), QL_FIELD(fld_SpF58040),
               QL_FIELD(fld_SpLine24), QL_FIELD(fld_SpF58560), QL_FIELD(fld_b4F59120), QL_FIELD(fld_59120),
               QL_FIELD(fld_result)});
}
