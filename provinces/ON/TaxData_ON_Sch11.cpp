#include "TaxData_ON_Sch11.h"
#include "OntarioFigures.h"
#include "ProvChecks.h"

using namespace OntarioFigures;

TaxData_ON_Sch11::TaxData_ON_Sch11() : ProvUnusedSchedule11Form(kType, false)
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_10), QL_FIELD(fld_14),
               QL_FIELD(fld_15), QL_FIELD(fld_16)});
}

TaxData_ON_Sch2::TaxData_ON_Sch2()
    : ProvSchedule2(kType, {PROV_ON, kCredits.pensionMax, kCredits.disabilityBase, kSpouseUnder18DisabilityMax, 0.0})
{
    addFields({QL_FIELD(fld_overwrite_5902), QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_3), QL_FIELD(fld_5),
               QL_FIELD(fld_SpF26000), QL_FIELD(fld_6), QL_FIELD(fld_SpF58040), QL_FIELD(fld_SpLine24),
               QL_FIELD(fld_SpF58560), QL_FIELD(fld_b4F59120), QL_FIELD(fld_59120), QL_FIELD(fld_result)});
}

void TaxData_ON_Sch2::Warning(std::list<CString>& warnings)
{
    ProvChecks::warnZeroSpouseIncome(warnings, PROV_ON, fld_59120);
}
