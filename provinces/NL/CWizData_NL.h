#pragma once
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The Newfoundland and Labrador interview record (wizard type 6): the
// political contributions the interview asks for, mirrored to and from NL428
// line 61750. Nothing of it is stored; the form holds the amount.
class CWizData_NL : public ProvInterviewTable<CWizData_NL>
{
public:
    CWizData_NL();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_NL>>& answers();
    // A negative answer counts as none.
    long Calculate02() override;

    CFloatField fld_wizPoliticalContributions{0.0, 0};  // NL428 line 61750
};
