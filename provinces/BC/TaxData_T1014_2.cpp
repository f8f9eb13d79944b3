#include "TaxData_T1014_2.h"
#include "BritishColumbiaFigures.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace BritishColumbiaFigures;
using ProvField::setZero;

TaxData_T1014_2::TaxData_T1014_2() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_BasicTC), QL_FIELD(fld_CompletionTC), QL_FIELD(fld_EnhancedTC), QL_FIELD(fld_TotalTC),
               QL_FIELD(fld_name), QL_FIELD(fld_ITANumber), QL_FIELD(fld_ProgName), QL_FIELD(fld_part2_Salary),
               QL_FIELD(fld_part2_10), QL_FIELD(fld_part3_salary), QL_FIELD(fld_part3_14),
               QL_FIELD(fld_part3_salary_level4), QL_FIELD(fld_part3_17), QL_FIELD(fld_part3_TC),
               QL_FIELD(fld_bClaimPart4), QL_FIELD(fld_part4_line21), QL_FIELD(fld_EnhancedBasicTC),
               QL_FIELD(fld_part4_28), QL_FIELD(fld_EnhancedCompletionTC), QL_FIELD(fld_EnhancedTotalTC)});
}

int TaxData_T1014_2::Calculate01()
{
    // Wages are never negative: a negative entry would take credit away.
    ProvField::floorAtZero({&fld_part2_Salary, &fld_part3_salary, &fld_part3_salary_level4});
    fld_part2_10 = std::min(kShipbuildingMax, kShipbuildingRate * fld_part2_Salary);          // line 7
    fld_BasicTC = fld_part2_10.value();                                                       // line 1
    fld_part3_14 = std::min(kShipbuildingMax, kShipbuildingRate * fld_part3_salary);          // line 10
    fld_part3_17 = std::min(kShipbuildingMax, kShipbuildingRate * fld_part3_salary_level4);   // line 13
    fld_part3_TC = fld_part3_17 + fld_part3_14;                                               // line 14
    fld_CompletionTC = fld_part3_TC.value();                                                  // line 2
    if (fld_bClaimPart4.isChecked()) {
        fld_part4_28 = fld_part3_TC.value();                                                  // line 18
        fld_part4_line21 = fld_part2_10.value();                                              // line 15
    } else {
        setZero({&fld_part4_28, &fld_part4_line21});
    }
    fld_EnhancedBasicTC = kShipbuildingEnhancedRate * fld_part4_line21;                       // line 17
    fld_EnhancedCompletionTC = kShipbuildingEnhancedRate * fld_part4_28;                      // line 20
    fld_EnhancedTotalTC = fld_EnhancedBasicTC + fld_EnhancedCompletionTC;                     // line 21
    fld_EnhancedTC = fld_EnhancedTotalTC.value();                                             // line 3
    fld_TotalTC = fld_BasicTC + fld_CompletionTC + fld_EnhancedTotalTC;                       // line 4
    return 0;
}

int TaxData_T1014_2::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_BC, "B.C.");
}
