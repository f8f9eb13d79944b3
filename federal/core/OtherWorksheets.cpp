#include "OtherWorksheets.h"

DataWSOtherInterest::DataWSOtherInterest()
{
    addField(fld_ws_9909_2, "fld_ws_9909_2");
    addField(fld_ws_9910_2, "fld_ws_9910_2");
    addField(fld_ws_9911_2, "fld_ws_9911_2");
    addField(fld_ws_9912_2, "fld_ws_9912_2");
    addField(fld_total, "fld_total");
}

DataWSForeignSource::DataWSForeignSource()
{
    addField(fld_foreginsource_fromslip, "fld_foreginsource_fromslip");
    addField(fld_foreginsource_other, "fld_foreginsource_other");
    addField(fld_total, "fld_total");
}

DataWSF22100::DataWSF22100()
{
    addField(fld_carrycharge_slip, "fld_carrycharge_slip");
    addField(fld_carrycharge_other, "fld_carrycharge_other");
    addField(fld_total, "fld_total");
}

DataWSSch9Line1::DataWSSch9Line1()
{
    addField(fld_1_fromslip, "fld_1_fromslip");
    addField(fld_1_fromother, "fld_1_fromother");
    addField(fld_total, "fld_total");
}

DataWSSch9Fld32900::DataWSSch9Fld32900()
{
    addField(fld_329_fromslip, "fld_329_fromslip");
    addField(fld_329_fromother, "fld_329_fromother");
    addField(fld_total, "fld_total");
}

DataWST1032F68020::DataWST1032F68020()
{
    addField(fld_6802, "fld_6802");
    addField(fld_IneligiblePensionIncome, "fld_IneligiblePensionIncome");
}

DataWST2209F431::DataWST2209F431()
{
    addField(fld_ws_1_fromslip, "fld_ws_1_fromslip");
    addField(fld_ws_1_other, "fld_ws_1_other");
    addField(fld_nbtax_total, "fld_nbtax_total");
}

DataWST2209F433::DataWST2209F433()
{
    addField(fld_ws_nbincome_fromslip, "fld_ws_nbincome_fromslip");
    addField(fld_ws_nbincome_other, "fld_ws_nbincome_other");
    addField(fld_nbincome_total, "fld_nbincome_total");
}

DataWST2209F434::DataWST2209F434()
{
    addField(fld_ws_4_fromslip, "fld_ws_4_fromslip");
    addField(fld_ws_4_other, "fld_ws_4_other");
    addField(fld_ws_434, "fld_ws_434");
}

DataWST2209F439::DataWST2209F439()
{
    addField(fld_ws_bsincome_fromslip, "fld_ws_bsincome_fromslip");
    addField(fld_ws_bsincome_other, "fld_ws_bsincome_other");
    addField(fld_ws_439, "fld_ws_439");
}

DataWSTpEmail::DataWSTpEmail()
{
    addField(fld_bAgreeTPEmail, "fld_bAgreeTPEmail");
    addField(fld_TPEmail1, "fld_TPEmail1");
    addField(fld_TPEmail2, "fld_TPEmail2");
}

DataWorksheetMedExp::DataWorksheetMedExp()
{
    addField(fld_attcare, "fld_attcare");
    addField(fld_van, "fld_van");
    addField(fld_move, "fld_move");
    addField(fld_other_fromslip, "fld_other_fromslip");
    addField(fld_other, "fld_other");
    addField(fld_total, "fld_total");
}
