#include "CTaxData_T1284.h"
#include <algorithm>

CTaxData_T1284::CTaxData_T1284() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_name), QL_FIELD(fld_SIN), QL_FIELD(fld_homeaddr), QL_FIELD(fld_iGroupChoice),
               QL_FIELD(fld_group1), QL_FIELD(fld_group2), QL_FIELD(fld_group3), QL_FIELD(fld_group4),
               QL_FIELD(fld_iUseOneTimeEntryCredit), QL_FIELD(fld_OneTime_A), QL_FIELD(fld_OneTime_B),
               QL_FIELD(fld_OneTime_C), QL_FIELD(fld_OneTime_D), QL_FIELD(fld_OneTimeEntryCredit),
               QL_FIELD(fld_AnnualCredit_A), QL_FIELD(fld_AnnualCredit_B), QL_FIELD(fld_AnnualCredit),
               QL_FIELD(fld_name_1), QL_FIELD(fld_EmployerName), QL_FIELD(fld_BusiAddr), QL_FIELD(fld_duty),
               QL_FIELD(fld_EmpCond_A), QL_FIELD(fld_EmpCond_B), QL_FIELD(fld_EmpCond_C),
               QL_FIELD(fld_EmployerName_1), QL_FIELD(fld_AuthPersonName), QL_FIELD(fld_date), QL_FIELD(fld_phone)});
}

void CTaxData_T1284::Warning(std::list<CString>& warnings)
{
    const int oneTime[] = {fld_OneTime_A, fld_OneTime_B, fld_OneTime_C, fld_OneTime_D};
    auto any = [&oneTime](int answer) { return std::find(std::begin(oneTime), std::end(oneTime), answer) != std::end(oneTime); };
    if (fld_iGroupChoice < 0)
        warnings.push_back(CString("Please choose eligible trade occupation in part 2."));
    if (any(-1))
        warnings.push_back(CString("Please answer all the questions in part 3 on page 1."));
    if (any(1) && (fld_AnnualCredit_A == -1 || fld_AnnualCredit_B == -1))
        warnings.push_back(CString("Please answer all the questions in part 4 on page 2."));
}
