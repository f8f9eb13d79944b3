#pragma once
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The Manitoba interview record (interview type 6): thirteen answers mirroring
// MB479, MB428-A and MB428 entries. Its fields carry no names: it is never
// stored, and the manager fills it from the forms after every calculation.
class CWizData_MB : public ProvInterviewTable<CWizData_MB>
{
public:
    CWizData_MB();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_MB>>& answers();
    // A negative amount or count becomes 0.
    long Calculate02() override;

    CBoolField m_bClaimPersonCredit{0, 0};      // MB479 personal tax credit claimed
    CFloatField m_dDisabilityClaims{0.0, 0};    // MB479 line 60950
    CFloatField m_dDisabledDeps18{0.0, 0};      // MB479 line 60970
    CFloatField m_dChildren18{0.0, 0};          // MB479 line 60999
    CBoolField m_bClaimEduCredit{0, 0};         // MB479 education property tax credit claimed
    CFloatField m_dSchoolTaxes{0.0, 0};         // MB479 line 61120
    CFloatField m_dEduCreditAdvance{0.0, 0};    // MB479 line 61140
    CBoolField m_bClaimSchCredit{0, 0};         // MB479 school tax credit for homeowners claimed
    CFloatField m_dFamilyDisabilityClaims{0.0, 0};  // MB428-A line 60720
    CFloatField m_dFamilyDisabledDeps18{0.0, 0};    // MB428-A line 60740
    CFloatField m_dFamilyChildren{0.0, 0};          // MB428-A line 60760
    CFloatField m_dPoliticalContributions{0.0, 0};  // MB428 line 61794
    CFloatField m_dLabourFundCredit{0.0, 0};        // MB428 line 60800
};
