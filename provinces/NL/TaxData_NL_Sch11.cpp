#include "TaxData_NL_Sch11.h"
#include "NewfoundlandLabradorFigures.h"
#include "ProvSchedule11.h"

using namespace NewfoundlandLabradorFigures;

TaxData_NL_Sch11::TaxData_NL_Sch11()
    : ProvNumberedSchedule11Form(kType, {kMonthsInYear, kPartTimeMonthAmount, kFullTimeMonthAmount, kTuitionTransferMax})
{
}
