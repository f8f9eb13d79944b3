#include "TaxData_PE_Sch11.h"
#include "PrinceEdwardIslandFigures.h"

using namespace PrinceEdwardIslandFigures;

TaxData_PE_Sch11::TaxData_PE_Sch11()
    : ProvSchedule11Form(kType,
                         {kMonthsInYear, kEducationPartTimePerMonth, kEducationFullTimePerMonth, kTuitionTransferMax})
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_ColB_Edu_Month), QL_FIELD(fld_3),
               QL_FIELD(fld_ColC_Edu_Month), QL_FIELD(fld_4), QL_FIELD(fld_5), QL_FIELD(fld_6), QL_FIELD(fld_7),
               QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_10), QL_FIELD(fld_11), QL_FIELD(fld_12),
               QL_FIELD(fld_13), QL_FIELD(fld_14), QL_FIELD(fld_15), QL_FIELD(fld_16), QL_FIELD(fld_17),
               QL_FIELD(fld_18), QL_FIELD(fld_19), QL_FIELD(fld_20), QL_FIELD(fld_21)});
    addField(fld_20_request, "fld_20_request");
}

int TaxData_PE_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_ColB_Edu_Month + fld_ColC_Edu_Month <= kMonthsInYear)
        return 0;
    messages.push_back(CString("Total number of months for field 59160 and 59180 in Schedule 11 cannot exceed 12."));
    return 1;
}
