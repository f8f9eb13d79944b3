#include "TaxData_Sch10.h"
#include "TaxForm_Sch10_tab2.h"

TaxData_Sch10::TaxData_Sch10() : CTaxData_Form(FORM_SCH10)
{
    setStandardName("Schedule 10");
    addFields({QL_FIELD(fld_54375), QL_FIELD(fld_EmpInc), QL_FIELD(fld_AfterEmpInc), QL_FIELD(fld_PartALine5),
               QL_FIELD(fld_PartALine7), QL_FIELD(fld_PartALine9), QL_FIELD(fld_F31215), QL_FIELD(fld_54377),
               QL_FIELD(fld_54388), QL_FIELD(fld_After54388), QL_FIELD(fld_PartBLine15), QL_FIELD(fld_F31210),
               QL_FIELD(fld_EIEarning), QL_FIELD(fld_PartCLine20), QL_FIELD(fld_EIPremium),
               QL_FIELD(fld_PartCLine22), QL_FIELD(fld_F45000), QL_FIELD(fld_F31200)});
}

// The form's page; the caller owns it.
int TaxData_Sch10::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch10_tab2(1, this, parent));
    return 1;
}
