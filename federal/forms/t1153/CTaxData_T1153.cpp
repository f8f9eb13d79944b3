/*
 * Registers each T1153 box with the form base under its persistent name, in the order that
 * fields() then lists and the form's test expects, so adding or moving a box here means changing
 * that test's list too.
 */
#include "CTaxData_T1153.h"

CTaxData_T1153::CTaxData_T1153() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1153))
{
    addField(fld_busi_name, "fld_busi_name");
    addField(fld_discountercode, "fld_discountercode");
    addField(fld_busi_addr, "fld_busi_addr");
    addField(fld_efilenum, "fld_efilenum");
    addField(fld_busi_city, "fld_busi_city");
    addField(fld_busi_prov, "fld_busi_prov");
    addField(fld_busi_postcode, "fld_busi_postcode");
    addField(fld_client_name, "fld_client_name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_client_addr, "fld_client_addr");
    addField(fld_DOB, "fld_DOB");
    addField(fld_client_city, "fld_client_city");
    addField(fld_client_prov, "fld_client_prov");
    addField(fld_client_postcode, "fld_client_postcode");
    addField(fld_retyear, "fld_retyear");
    setStandardName("T1153");
}
