#include "CWizData_PE.h"

CWizData_PE::CWizData_PE() : CTaxData_Form(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_PE::Calculate02()
{
    ProvField::floorAtZero({&unusedLowIncReductionFromSpouse, &numberOfChildren, &politicalContributions});
    return 0;
}
