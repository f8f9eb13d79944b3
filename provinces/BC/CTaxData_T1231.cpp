#include "CTaxData_T1231.h"
#include "BritishColumbiaFigures.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace BritishColumbiaFigures;
using ProvField::atLeastZero;

CTaxData_T1231::CTaxData_T1231() : ProvCarriedCreditForm(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_68800), QL_FIELD(fld_4), QL_FIELD(fld_5), QL_FIELD(fld_6),
               QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9_overwrite), QL_FIELD(fld_9), QL_FIELD(fld_10),
               QL_FIELD(fld_11), QL_FIELD(fld_12), QL_FIELD(fld_68820), QL_FIELD(fld_68830), QL_FIELD(fld_68840),
               QL_FIELD(fld_16), QL_FIELD(fld_17)});
    addFields({QL_FIELD(fld_68820_request), QL_FIELD(fld_68830_request), QL_FIELD(fld_68840_request)});
}

int CTaxData_T1231::Calculate01()
{
    // Expenditures and credit carried in are never negative: a negative entry
    // would raise the tax or the carry-forward (the carry-backs typed neither).
    ProvField::floorAtZero({&fld_1, &fld_5});
    fld_68800 = kMiningFlowThroughRate * fld_1;                       // line 3
    fld_4 = fld_68800.value();                                        // line 4
    fld_6 = fld_4 + fld_5;                                            // line 6
    fld_8 = std::min(fld_6.value(), fld_7.value());                   // line 8
    if (!fld_9_overwrite.isChecked())
        fld_9 = fld_8.value();                                        // line 9
    else
        fld_9 = atLeastZero(std::min(fld_9.value(), fld_8.value()));
    fld_10 = fld_6.value();                                           // line 10
    fld_11 = fld_9.value();                                           // line 11
    fld_12 = fld_6 - fld_9;                                           // line 12
    // Lines 13 to 15: each carry-back typed, at most what the earlier ones leave of line 12.
    ProvRequest::allowInTurn({&fld_68820_request, &fld_68830_request, &fld_68840_request}, fld_12);
    fld_16 = fld_68820 + fld_68830 + fld_68840;                       // line 16
    fld_17 = atLeastZero(fld_12 - fld_16);                            // line 17
    return 0;
}

int CTaxData_T1231::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_BC, "B.C.");
}

void CTaxData_T1231::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    out.C(68800, fld_68800);
    out.C(68820, fld_68820);
    out.C(68830, fld_68830);
    out.C(68840, fld_68840);
}
