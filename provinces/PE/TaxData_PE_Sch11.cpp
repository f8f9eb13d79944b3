/*
 * Gives the shared schedule Prince Edward Island's monthly education amounts and transfer limit,
 * and checks its months.
 */
#include "TaxData_PE_Sch11.h"
#include "PrinceEdwardIslandFigures.h"

using namespace PrinceEdwardIslandFigures;

TaxData_PE_Sch11::TaxData_PE_Sch11()
    : ProvNumberedSchedule11Form(kType,
                         {kMonthsInYear, kEducationPartTimePerMonth, kEducationFullTimePerMonth, kTuitionTransferMax})
{
}

int TaxData_PE_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    // Both columns share one year: 8 + 4 months pass, 8 + 5 are reported.
    if (fld_ColB_Edu_Month + fld_ColC_Edu_Month <= kMonthsInYear)
        return 0;
    messages.push_back(CString("Total number of months for field 59160 and 59180 in Schedule 11 cannot exceed 12."));
    return 1;
}
