#include "TaxData_T1256_1.h"
#include "ManitobaFigures.h"
#include "Netfile.h"
#include <algorithm>

using namespace ManitobaFigures;
using ProvField::atLeastZero;

TaxData_T1256_1::TaxData_T1256_1() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_unusedlastyear), QL_FIELD(fld_60855), QL_FIELD(fld_60856), QL_FIELD(fld_totalcredit),
               QL_FIELD(fld_maxallowance), QL_FIELD(fld_LineFrom428), QL_FIELD(fld_CurClaim), QL_FIELD(fld_unused),
               QL_FIELD(fld_SignDate)});
}

int TaxData_T1256_1::Calculate01()
{
    fld_60855.capAt(kSbvcBeforeApril2021Max);                                  // line 2
    fld_60856.capAt(kSbvcAfterApril2021Max);                                   // line 2A
    fld_totalcredit = std::min(fld_unusedlastyear + fld_60855 + fld_60856, kSbvcAfterApril2021Max);  // line 3
    fld_maxallowance = std::min(fld_totalcredit.value(), kVentureCapitalMax);  // line 4
    // A claim is never negative, whatever was entered.
    fld_CurClaim = atLeastZero(std::min(fld_maxallowance.value(), fld_LineFrom428.value()));  // line 6
    fld_unused = fld_totalcredit - fld_CurClaim;                               // line 9
    return 0;
}

void TaxData_T1256_1::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLARCENT_VALUE_Func(60855, fld_60855, block);
    NETFILE_DOLLARCENT_VALUE_Func(60856, fld_60856, block);
}
