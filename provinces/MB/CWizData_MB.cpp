#include "CWizData_MB.h"

CWizData_MB::CWizData_MB() : CTaxData_Form(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_MB::Calculate02()
{
    for (CFloatField* amount : {&m_dDisabilityClaims, &m_dDisabledDeps18, &m_dChildren18, &m_dSchoolTaxes,
                                &m_dEduCreditAdvance, &m_dFamilyDisabilityClaims, &m_dFamilyDisabledDeps18,
                                &m_dFamilyChildren, &m_dPoliticalContributions, &m_dLabourFundCredit})
        amount->floorAtZero();
    return 0;
}
