#pragma once
#include "ProvFieldKinds.h"
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The British Columbia interview record (wizard type 6): the credits the
// interview asks for, mirrored to and from BC479 and BC428. Nothing of it is
// stored; the forms hold the amounts.
class CWizData_BC : public ProvInterviewTable<CWizData_BC>
{
public:
    CWizData_BC();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_BC>>& answers();
    // Negative answers count as none.
    long Calculate02() override;

    CFloatField fld_wizVentureCapital{0.0, 0};         // BC479 line 60490
    CFloatField fld_wizUnusedVentureCapital{0.0, 0};   // BC479 unused credit of earlier years
    CFloatField fld_wizMiningExploration{0.0, 0};      // BC479 line 60510
    CFloatField fld_wizPoliticalContributions{0.0, 0};  // BC428 line 60400
    CFloatField fld_wizEmployeeShareOwnership{0.0, 0};  // BC428 line 60450
    CFloatField fld_wizEmployeeVentureCapital{0.0, 0};  // BC428 line 60470
};
