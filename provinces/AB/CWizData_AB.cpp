#include "CWizData_AB.h"

CWizData_AB::CWizData_AB() : CTaxData_Form(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_AB::Calculate02()
{
    fld_wizPoliticalContributions.floorAtZero();
    return 0;
}
