#include "CWizData_MB.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Tax.h"

CWizData_MB::CWizData_MB() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_MB::Calculate02()
{
    for (CFloatField* amount : {&m_dDisabilityClaims, &m_dDisabledDeps18, &m_dChildren18, &m_dSchoolTaxes,
                                &m_dEduCreditAdvance, &m_dFamilyDisabilityClaims, &m_dFamilyDisabledDeps18,
                                &m_dFamilyChildren, &m_dPoliticalContributions, &m_dLabourFundCredit})
        amount->floorAtZero();
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_MB>>& CWizData_MB::answers()
{
    static const std::vector<ProvInterviewAnswer<CWizData_MB>> rows = {
        {&CWizData_MB::m_dDisabilityClaims, TaxData_MB_Credit::kType, "fld_6095"},
        {&CWizData_MB::m_bClaimPersonCredit, TaxData_MB_Credit::kType, "fld_bClaimPersonCredit"},
        {&CWizData_MB::m_dDisabledDeps18, TaxData_MB_Credit::kType, "fld_6097"},
        {&CWizData_MB::m_bClaimEduCredit, TaxData_MB_Credit::kType, "fld_bClaimEduCredit"},
        {&CWizData_MB::m_dChildren18, TaxData_MB_Credit::kType, "fld_6099"},
        {&CWizData_MB::m_bClaimSchCredit, TaxData_MB_Credit::kType, "fld_bClaimSchCredit"},
        {&CWizData_MB::m_dSchoolTaxes, TaxData_MB_Credit::kType, "fld_61120"},
        {&CWizData_MB::m_dEduCreditAdvance, TaxData_MB_Credit::kType, "fld_61140_request"},
        {&CWizData_MB::m_dFamilyDisabilityClaims, TaxData_MB_428A::kType, "fld_60720"},
        {&CWizData_MB::m_dFamilyDisabledDeps18, TaxData_MB_428A::kType, "fld_60740"},
        {&CWizData_MB::m_dFamilyChildren, TaxData_MB_428A::kType, "fld_60760"},
        {&CWizData_MB::m_dPoliticalContributions, TaxData_MB_Tax::kType, "fld_61794"},
        {&CWizData_MB::m_dLabourFundCredit, TaxData_MB_Tax::kType, "fld_60800"},
    };
    return rows;
}
