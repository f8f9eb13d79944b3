#include "TaxData_T626_New.h"
#include "TaxForm_T626_New_tab1.h"

TaxData_T626_New::TaxData_T626_New() : CTaxData_Form(ENUMTYPE_FORM(FORM_T626))
{
    addField(fld_taxyear, "fld_taxyear");
    addField(fld_EmployeeName, "fld_EmployeeName");
    addField(fld_sin, "fld_sin");
    addField(fld_Part1_A, "fld_Part1_A");
    addField(fld_Part1_Date1, "fld_Part1_Date1");
    addField(fld_Part1_Date2, "fld_Part1_Date2");
    addField(fld_Part1_B, "fld_Part1_B");
    addField(fld_Part1_C, "fld_Part1_C");
    addField(fld_Part1_C_Option, "fld_Part1_C_Option");
    addField(fld_Part1_C_desc1, "fld_Part1_C_desc1");
    addField(fld_Part1_C_desc2, "fld_Part1_C_desc2");
    addField(fld_Part1_C_desc3, "fld_Part1_C_desc3");
    addField(fld_Part1_D, "fld_Part1_D");
    addField(fld_Part1_D_Option, "fld_Part1_D_Option");
    addField(fld_EmployerName, "fld_EmployerName");
    addField(fld_EmployerAccount, "fld_EmployerAccount");
    addField(fld_TaxServiceName, "fld_TaxServiceName");
    addField(fld_OfficerName, "fld_OfficerName");
    addField(fld_SignDate, "fld_SignDate");
    addField(fld_Telephone, "fld_Telephone");
    addField(fld_6769, "fld_6769");
    addField(fld_6770, "fld_6770");
    addField(fld_e, "fld_e");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_5_specify, "fld_5_specify");
    addField(fld_6, "fld_6");
    addField(fld_6772, "fld_6772");
    addField(fld_f, "fld_f");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_13, "fld_13");
    addField(fld_6773, "fld_6773");
    addField(fld_g, "fld_g");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
    addField(fld_h, "fld_h");
    addField(fld_17_a, "fld_17_a");
    addField(fld_6774, "fld_6774");
    setStandardName("T626");
}

int TaxData_T626_New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T626_New_tab1(1, this, parent));
    return 1;
}
