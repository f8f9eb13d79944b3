#pragma once
#include "ProvFieldKinds.h"
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The Prince Edward Island interview record (wizard type 6): four answers
// mirrored to and from PE428. Nothing of it is stored; PE428 holds them.
class CWizData_PE : public ProvInterviewTable<CWizData_PE>
{
public:
    CWizData_PE();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_PE>>& answers();
    // Negative answers count as none.
    long Calculate02() override;

    CFloatField unusedLowIncReductionFromSpouse{0.0, 0};  // PE428 line 63360
    CBoolField bClaimLowIncReduction{0};                  // PE428 claims the low-income tax reduction
    CFloatField numberOfChildren{0.0, 0};                 // PE428 line 60999
    CFloatField politicalContributions{0.0, 0};           // PE428 line 63420
};
