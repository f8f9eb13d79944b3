#include "TaxData_BC_Sch11.h"
#include "BritishColumbiaFigures.h"

TaxData_BC_Sch11::TaxData_BC_Sch11() : ProvTuitionSchedule11Form(kType, BritishColumbiaFigures::kTuitionTransferMax)
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_59140), QL_FIELD(fld_6), QL_FIELD(fld_7), QL_FIELD(fld_8),
               QL_FIELD(fld_9), QL_FIELD(fld_UnusedAmtClaimed), QL_FIELD(fld_11), QL_FIELD(fld_12),
               QL_FIELD(fld_AmtClaimed), QL_FIELD(fld_14), QL_FIELD(fld_15), QL_FIELD(fld_16), QL_FIELD(fld_17),
               QL_FIELD(fld_18), QL_FIELD(fld_MaxTrsf), QL_FIELD(fld_59200), QL_FIELD(fld_CarryFwd)});
    addField(fld_59200_request, "fld_59200_request");
}

bool TaxData_BC_Sch11::ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province)
{
    fld_CarryFwd = fld_16 - fld_59200;
    return ProvTuitionSchedule11Form::ShouldBeImported(purpose, province);
}
