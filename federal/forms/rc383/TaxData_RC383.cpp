#include "TaxData_RC383.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_RC383_tab1.h"

TaxData_RC383::TaxData_RC383() : CTaxData_Form(ENUMTYPE_FORM(FORM_RC383))
{
    addField(fld_Lastname, "fld_Lastname");
    addField(fld_Firstname, "fld_Firstname");
    addField(fld_SIN, "fld_SIN");
    addField(fld_overwrite_5875, "fld_overwrite_5875");
    addField(fld_5875, "fld_5875");
    addField(fld_overwrite_5881, "fld_overwrite_5881");
    addField(fld_5881, "fld_5881");
    addField(fld_total, "fld_total");
    addField(fld_Line4, "fld_Line4");
    addField(fld_Line5, "fld_Line5");
    addField(fld_5882, "fld_5882");
    addField(fld_5883, "fld_5883");
    addField(fld_5897, "fld_5897");
    addField(fld_TotalRepayment, "fld_TotalRepayment");
    setStandardName("RC383");
}

int TaxData_RC383::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC383_tab1(1, this, parent));
    return 1;
}

long TaxData_RC383::Calculate01()
{
    fld_total = fld_5875 + fld_5881;                 // line 3
    fld_5882 = fld_Line4 + fld_Line5;                // line 6
    fld_TotalRepayment = fld_5883 + fld_5897;        // line 9
    return 0;
}

int TaxData_RC383::Validate(unsigned char, std::list<CString>& messages)
{
    if (!ExceedsAmount(fld_TotalRepayment, fld_5882))
        return 0;
    messages.push_back("The sum of field 58830 and field 58970 cannot be greater than field 58820.");
    return 1;
}

void TaxData_RC383::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(58750, fld_5875, block);
    NETFILE_DOLLAR_FIELD_Func(58810, fld_5881, block);
    NETFILE_DOLLAR_FIELD_Func(58820, fld_5882, block);
    NETFILE_DOLLAR_FIELD_Func(58830, fld_5883, block);
    NETFILE_DOLLAR_FIELD_Func(58970, fld_5897, block);
}
