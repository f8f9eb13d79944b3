#include "TaxData_ON_Sch11.h"
#include "Netfile.h"
#include "OntarioFigures.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace OntarioFigures;
using ProvField::atLeastZero;
using ProvField::setZero;

TaxData_ON_Sch11::TaxData_ON_Sch11() : ProvUnusedSchedule11Form(kType, false)
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_10), QL_FIELD(fld_14),
               QL_FIELD(fld_15), QL_FIELD(fld_16)});
}

TaxData_ON_Sch2::TaxData_ON_Sch2() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_5, "fld_5");
    addField(fld_SpF26000, "fld_SpF26000");
    addField(fld_6, "fld_6");
    addField(fld_SpF58040, "fld_SpF58040");
    addField(fld_SpLine24, "fld_SpLine24");
    addField(fld_SpF58560, "fld_SpF58560");
    addField(fld_b4F59120, "fld_b4F59120");
    addField(fld_59120, "fld_59120");
    addField(fld_result, "fld_result");
}

int TaxData_ON_Sch2::Calculate01()
{
    if (!m_bCanClaim) {
        setZero({&fld_1, &fld_2, &fld_3, &fld_5, &fld_6, &fld_b4F59120, &fld_59120, &fld_result});
        return 0;
    }
    // Line 1: a coupled return keeps what the spouse's return gave; an entered
    // amount stays only when it does not exceed the computed one.
    if (!isCoupledReturn() && !(fld_overwrite_5902.isChecked() && fld_1 <= m_spouseAgeAmount))
        fld_1 = m_spouseAgeAmount;
    fld_2 = std::min(kCredits.pensionMax, atLeastZero(fld_2));                                    // line 2
    const double disabilityMax = m_bSpouseNotUnder18 ? kCredits.disabilityBase : kSpouseUnder18DisabilityMax;
    fld_3 = std::min(disabilityMax, atLeastZero(fld_3));                                          // line 3
    fld_5 = fld_1 + fld_2 + fld_3;                                                                // line 4
    fld_6.floorAtZero();                                                                          // line 5
    fld_b4F59120 = atLeastZero(fld_SpF58040 + fld_SpLine24 + fld_SpF58560);                     // line 9
    fld_59120 = atLeastZero(fld_6 - fld_b4F59120);                                               // line 10
    fld_result = atLeastZero(fld_5 - fld_59120);                                                 // line 11
    return 0;
}

void TaxData_ON_Sch2::Warning(std::list<CString>& warnings)
{
    ProvChecks::warnZeroSpouseIncome(warnings, PROV_ON, fld_59120);
}

void TaxData_ON_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(59020, fld_1, block);
    NETFILE_DOLLAR_FIELD_Func(59050, fld_2, block);
    NETFILE_DOLLAR_FIELD_Func(59070, fld_3, block);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(59120, fld_59120, block);
}
