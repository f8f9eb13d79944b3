#include "TaxData_SK_Sch11.h"
#include "ProvChecks.h"
#include <algorithm>

using ProvField::atLeastZero;

TaxData_SK_Sch11::TaxData_SK_Sch11() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_Line8SK428), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9),
               QL_FIELD(fld_10), QL_FIELD(fld_14), QL_FIELD(fld_15), QL_FIELD(fld_16)});
}

int TaxData_SK_Sch11::Calculate01()
{
    fld_1.floorAtZero();                                  // line 1
    fld_9 = atLeastZero(fld_7 - fld_8);                   // line 9
    fld_10 = std::min(fld_1.value(), fld_9.value());      // line 10
    fld_14 = fld_1.value();                               // line 14
    fld_15 = fld_10.value();                              // line 15
    fld_16 = fld_14 - fld_15;                             // line 16
    return 0;
}

bool TaxData_SK_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return fld_16 >= ProvChecks::kMargin; }

// The new year starts from what this year carried forward, whether or not the
// rest of the old data is kept.
void TaxData_SK_Sch11::ChangeToNewYearData(bool keepAll)
{
    const double carriedForward = fld_16;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    fld_1 = carriedForward;
}
