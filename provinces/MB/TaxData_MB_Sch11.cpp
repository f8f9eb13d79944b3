#include "TaxData_MB_Sch11.h"
#include "ManitobaFigures.h"
#include "ProvSchedule11.h"

using namespace ManitobaFigures;

TaxData_MB_Sch11::TaxData_MB_Sch11()
    : ProvNumberedSchedule11Form(kType, {kMonthsInYear, kTuitionPartTimeMonth, kTuitionFullTimeMonth, kTuitionTransferMax})
{
}
