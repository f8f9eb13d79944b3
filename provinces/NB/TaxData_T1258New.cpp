#include "TaxData_T1258New.h"
#include "NewBrunswickFigures.h"
#include "Netfile.h"
#include <algorithm>

using namespace NewBrunswickFigures;
using ProvField::atLeastZero;

TaxData_T1258New::TaxData_T1258New() : ProvCarriedCreditForm(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_6169), QL_FIELD(fld_2), QL_FIELD(fld_3), QL_FIELD(fld_4), QL_FIELD(fld_5),
               QL_FIELD(fld_6), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_6170),
               QL_FIELD(fld_6171), QL_FIELD(fld_6172), QL_FIELD(fld_temp_12), QL_FIELD(fld_unused_invcredit)});
    addFields({QL_FIELD(fld_6170_request), QL_FIELD(fld_6171_request), QL_FIELD(fld_6172_request)});
}

long TaxData_T1258New::Calculate()
{
    fld_3 = fld_6169 + fld_2;                                        // line 3
    fld_4 = std::min(fld_3.value(), kSmallBusinessInvestorMax);      // line 4
    fld_6 = std::min(fld_4.value(), fld_5.value());                  // line 6
    fld_7 = fld_3.value();                                           // line 7
    fld_8 = fld_6.value();                                           // line 8
    fld_9 = fld_7 - fld_8;                                           // line 9
    // Lines 10 to 12: each year's carry-back as typed, at most what the years
    // before it left; none is negative.
    ProvRequest::allowInTurn({&fld_6170_request, &fld_6171_request, &fld_6172_request}, atLeastZero(fld_9));
    fld_temp_12 = fld_6170 + fld_6171 + fld_6172;                    // line 13
    fld_unused_invcredit = fld_9 - fld_temp_12;                      // line 14
    return 0;
}

int TaxData_T1258New::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T1258New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    out.C(61690, fld_6169);
    out.C(61700, fld_6170);
    out.C(61710, fld_6171);
    out.C(61720, fld_6172);
}
