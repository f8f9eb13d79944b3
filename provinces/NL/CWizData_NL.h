#pragma once
#include "TaxDataForm.h"

// The Newfoundland and Labrador interview record (wizard type 6): the
// political contributions the interview asks for, mirrored to and from NL428
// line 61750. Nothing of it is stored; the form holds the amount.
class CWizData_NL : public CTaxData_Form
{
public:
    CWizData_NL();
    // A negative answer counts as none.
    long Calculate02() override;

    CFloatField fld_wizPoliticalContributions{0.0, 0};  // NL428 line 61750
};
