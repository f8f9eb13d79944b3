#include "DataWST778EarnedIncome.h"

DataWST778EarnedIncome::DataWST778EarnedIncome()
{
    addField(fld_ws_earnincome, "fld_ws_earnincome");
    addField(fld_ws_adjustment, "fld_ws_adjustment");
    addField(fld_ws_total, "fld_ws_total");
}

void DataWST778EarnedIncome::Calculate()
{
    fld_ws_adjustment.floorAtZero();
    fld_ws_total = fld_ws_adjustment + fld_ws_earnincome;
}
