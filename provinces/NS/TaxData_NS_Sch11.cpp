#include "TaxData_NS_Sch11.h"
#include "NovaScotiaFigures.h"
#include "ProvSchedule11.h"

using namespace NovaScotiaFigures;

TaxData_NS_Sch11::TaxData_NS_Sch11()
    : ProvNumberedSchedule11Form(kType, {kMonthsInYear, kEducationPartTimeMonthly, kEducationFullTimeMonthly, kTuitionTransferMax})
{
    setStandardName("NS Schedule 11");
}
