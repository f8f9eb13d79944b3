#include "TaxData_Sch8.h"

TaxData_Sch8::TaxData_Sch8() : CTaxData_Form(ENUMTYPE_FORM(FORM_SCH8_FORMER))
{
    setStandardName("Schedule 8 (former)");
    addFields({QL_FIELD(fld_HasPlacementAgencyIncome), QL_FIELD(fld_PensionSelfInc), QL_FIELD(fld_ws_1),
               QL_FIELD(fld_ws_1_adj), QL_FIELD(fld_2), QL_FIELD(fld_3), QL_FIELD(fld_4), QL_FIELD(fld_5),
               QL_FIELD(fld_6), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9_a), QL_FIELD(fld_9),
               QL_FIELD(fld_10), QL_FIELD(fld_11), QL_FIELD(fld_qc_1), QL_FIELD(fld_qc_2), QL_FIELD(fld_qc_3),
               QL_FIELD(fld_qc_4), QL_FIELD(fld_qc_5), QL_FIELD(fld_qc_6), QL_FIELD(fld_qc_7),
               QL_FIELD(fld_qc_8_a), QL_FIELD(fld_qc_8), QL_FIELD(fld_qc_9), QL_FIELD(fld_qc_10_a),
               QL_FIELD(fld_qc_10), QL_FIELD(fld_371), QL_FIELD(fld_373), QL_FIELD(fld_iCPT30Filed),
               QL_FIELD(fld_CPT30_Month), QL_FIELD(fld_CPT30_Month2), QL_FIELD(fld_372), QL_FIELD(fld_374)});
}
