#pragma once
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The Alberta interview record (wizard type 6): the political contributions,
// copied to and from AB428 line 60030. Its field carries no name: the record
// is not stored, and the manager rebuilds it from AB428 after every calculation.
class CWizData_AB : public ProvInterviewTable<CWizData_AB>
{
public:
    CWizData_AB();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_AB>>& answers();
    long Calculate02() override;

    CFloatField fld_wizPoliticalContributions{0.0, 0};
};
