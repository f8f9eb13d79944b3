#include "CWizData_NL.h"

CWizData_NL::CWizData_NL() : CTaxData_Form(ENUMTYPE_TAXWIZARD(TAXWIZARD_PROVINCIAL)) {}

long CWizData_NL::Calculate02()
{
    fld_wizPoliticalContributions.floorAtZero();
    return 0;
}
