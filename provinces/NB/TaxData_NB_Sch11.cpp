#include "TaxData_NB_Sch11.h"
#include "NewBrunswickFigures.h"

TaxData_NB_Sch11::TaxData_NB_Sch11() : ProvTuitionSchedule11Form(kType, NewBrunswickFigures::kTuitionTransferMax)
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_59140), QL_FIELD(fld_TotalTuition), QL_FIELD(fld_AdjTaxInc),
               QL_FIELD(fld_MiscCredit), QL_FIELD(fld_AfterMiscCredit), QL_FIELD(fld_UnusedAmtForYear),
               QL_FIELD(fld_CreditUnapplied), QL_FIELD(fld_AmtForYear), QL_FIELD(fld_58560),
               QL_FIELD(fld_TotalTuition_1), QL_FIELD(fld_58560_1), QL_FIELD(fld_TuitionUnused),
               QL_FIELD(fld_59140UnderMax), QL_FIELD(fld_AmtForYear_1), QL_FIELD(fld_MaxTransfer),
               QL_FIELD(fld_59200), QL_FIELD(fld_CarryOver)});
    addFieldOldName("fld_CarryOver", "fld_21");
    addField(fld_59200_request, "fld_59200_request");
}
