#include "TaxData_YT_Sch11.h"
#include "YukonFigures.h"

TaxData_YT_Sch11::TaxData_YT_Sch11() : ProvTuitionSchedule11Form(kType, YukonFigures::kTuitionTransferMax)
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_sch11_line2), QL_FIELD(fld_sch11_line7), QL_FIELD(fld_59140),
               QL_FIELD(fld_6), QL_FIELD(fld_TaxInc), QL_FIELD(fld_FromYT428), QL_FIELD(fld_UnusedMax),
               QL_FIELD(fld_10), QL_FIELD(fld_UnusedLeft), QL_FIELD(fld_NewClaim), QL_FIELD(fld_TotalClaim),
               QL_FIELD(fld_14), QL_FIELD(fld_15), QL_FIELD(fld_16), QL_FIELD(fld_17), QL_FIELD(fld_18),
               QL_FIELD(fld_19), QL_FIELD(fld_transfer), QL_FIELD(fld_carry)});
    addFieldOldName("fld_transfer", "fld_20");
    addFieldOldName("fld_carry", "fld_21");
    addField(fld_transfer_request, "fld_transfer_request");
}
