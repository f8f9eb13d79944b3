#pragma once
#include "TaxDataForm.h"

// The Alberta interview record (wizard type 6): the political contributions,
// copied to and from AB428 line 60030. Its field carries no name: the record
// is not stored, and the manager rebuilds it from AB428 after every calculation.
class CWizData_AB : public CTaxData_Form
{
public:
    CWizData_AB();
    long Calculate02() override;

    CFloatField fld_wizPoliticalContributions{0.0, 0};
};
