#include "OtherWorksheets.h"
#include <algorithm>


void DataWSOtherInterest::Calculate()
{
    fld_total = fld_ws_9909_2.floorAtZero() + fld_ws_9910_2.floorAtZero() + fld_ws_9911_2.floorAtZero()
        + fld_ws_9912_2.floorAtZero();
}

void DataWSForeignSource::Calculate()
{
    fld_total = fld_foreginsource_fromslip + fld_foreginsource_other;
}

void DataWSF22100::Calculate()
{
    fld_total = fld_carrycharge_slip + fld_carrycharge_other;
}

void DataWSSch9Line1::Calculate()
{
    fld_1_fromother.floorAtZero();
    fld_total = fld_1_fromslip + fld_1_fromother;
}

void DataWSSch9Fld32900::Calculate()
{
    fld_total = fld_329_fromslip + fld_329_fromother;
}

void DataWST1032F68020::Calculate()
{
    if (fld_IneligiblePensionIncome > fld_6802)
        fld_IneligiblePensionIncome = fld_6802.value();
}

void DataWST2209F431::Calculate()
{
    // Foreign tax paid is never below 0: a negative total would give a negative
    // credit on T2209 line 1 and raise the tax.
    fld_nbtax_total = fld_ws_1_fromslip + fld_ws_1_other;
    fld_nbtax_total.floorAtZero();
}

void DataWST2209F433::Calculate()
{
    fld_nbincome_total = fld_ws_nbincome_fromslip + fld_ws_nbincome_other;
    fld_nbincome_total.floorAtZero();
}

void DataWST2209F434::Calculate()
{
    fld_ws_434 = fld_ws_4_fromslip + fld_ws_4_other;
}

void DataWST2209F439::Calculate()
{
    fld_ws_439 = fld_ws_bsincome_fromslip + fld_ws_bsincome_other;
}

void DataWSTpEmail::Calculate()
{
    if (!fld_bAgreeTPEmail.isChecked()) {
        fld_TPEmail1 = "";
        fld_TPEmail2 = "";
    }
}

bool DataWSTpEmail::validate() const
{
    if (!fld_bAgreeTPEmail.isChecked())
        return true;
    return fld_TPEmail1.str().CompareNoCase(fld_TPEmail2.str()) == 0;
}

void DataWorksheetMedExp::Calculate()
{
    fld_attcare.floorAtZero();
    fld_van.floorAtZero();
    fld_move.floorAtZero();
    fld_other.floorAtZero();
    fld_total = fld_attcare + fld_van + fld_move + fld_other_fromslip + fld_other;
    fld_total.floorAtZero();
}
