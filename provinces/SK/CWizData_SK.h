#pragma once
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The Saskatchewan interview record (wizard type 6): four amounts mirroring
// SK428 entries. Its fields carry no names: it is not stored and the manager
// rebuilds it from SK428 after every calculation.
class CWizData_SK : public ProvInterviewTable<CWizData_SK>
{
public:
    CWizData_SK();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_SK>>& answers();
    // An amount below 0 becomes 0.
    long Calculate02() override;

    CFloatField fld_wizPoliticalContributions{0.0, 0};  // SK428 line 71
    CFloatField fld_wizVentureCapitalSK{0.0, 0};        // line 74
    CFloatField fld_wizVentureCapitalFederal{0.0, 0};   // line 75
    CFloatField fld_wizMineralExploration{0.0, 0};      // line 78
};
