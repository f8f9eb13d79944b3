#include "CTaxData_T79.h"
#include "AlbertaFigures.h"
#include "ProvFieldKinds.h"
#include <algorithm>

using AlbertaFigures::kT79Rate;
using ProvField::atLeastZero;

CTaxData_T79::CTaxData_T79() : ProvCarriedCreditForm(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_3), QL_FIELD(fld_4), QL_FIELD(fld_5), QL_FIELD(fld_6),
               QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_10), QL_FIELD(fld_11),
               QL_FIELD(fld_12), QL_FIELD(fld_13), QL_FIELD(fld_5312), QL_FIELD(fld_15), QL_FIELD(fld_16),
               QL_FIELD(fld_17), QL_FIELD(fld_6006), QL_FIELD(fld_19), QL_FIELD(fld_20), QL_FIELD(fld_21),
               QL_FIELD(fld_22), QL_FIELD(fld_23)});
}

long CTaxData_T79::Calculate()
{
    fld_7 = fld_2 + fld_3 + fld_4 + fld_5 + fld_6;              // line 7
    fld_9 = atLeastZero(fld_7 - fld_8);                         // line 9
    fld_11 = atLeastZero(fld_9 - fld_10);                       // line 11
    fld_12 = std::clamp(fld_12.value(), 0.0, 100.0);            // line 12
    fld_13 = fld_11 * fld_12 / 100.0;                           // line 13
    fld_5312 = fld_1 + fld_13;                                  // line 14
    fld_15 = kT79Rate;                                          // line 15
    fld_16 = fld_5312 * fld_15;                                 // line 16
    fld_6006 = std::min(fld_16.value(), fld_17.value());        // line 18
    fld_19 = fld_5312.value();                                  // line 19
    fld_20 = fld_6006.value();                                  // line 20
    fld_21 = kT79Rate;                                          // line 21
    fld_22 = fld_20 / kT79Rate;                                 // line 22
    fld_23 = fld_19 - fld_22;                                   // line 23
    return 0;
}
