#include "TaxData_T1279.h"
#include "Netfile.h"
#include "SaskatchewanFigures.h"
#include <algorithm>

using namespace SaskatchewanFigures;
using ProvField::atLeastZero;

TaxData_T1279::TaxData_T1279() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_unused_credit), QL_FIELD(fld_ElgbleAmt), QL_FIELD(fld_63600), QL_FIELD(fld_CreditAvail),
               QL_FIELD(fld_TaxFromSK428), QL_FIELD(fld_CurClaim), QL_FIELD(fld_CreditAvail_1),
               QL_FIELD(fld_CurClaim_1), QL_FIELD(fld_total_unused_credit), QL_FIELD(fld_63601),
               QL_FIELD(fld_63602), QL_FIELD(fld_63603), QL_FIELD(fld_CertDate)});
    addFields({QL_FIELD(fld_63601_request), QL_FIELD(fld_63602_request), QL_FIELD(fld_63603_request)});
}

int TaxData_T1279::Calculate01()
{
    fld_63600 = kMineralExplorationRate * fld_ElgbleAmt;
    fld_CreditAvail = fld_unused_credit + fld_63600;
    fld_CurClaim = atLeastZero(std::min(fld_CreditAvail.value(), fld_TaxFromSK428.value()));
    fld_CreditAvail_1 = fld_CreditAvail.value();
    fld_CurClaim_1 = fld_CurClaim.value();
    fld_total_unused_credit = atLeastZero(fld_CreditAvail_1 - fld_CurClaim_1);
    // Each carry-back typed, at most what the earlier ones leave of the unused
    // credit; an amount below 0 carries nothing back and leaves the rest as it was.
    ProvRequest::allowInTurn({&fld_63601_request, &fld_63602_request, &fld_63603_request}, fld_total_unused_credit);
    return 0;
}

void TaxData_T1279::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    out.C(63600, fld_63600);
    out.C(63601, fld_63601);
    out.C(63602, fld_63602);
    out.C(63603, fld_63603);
}
