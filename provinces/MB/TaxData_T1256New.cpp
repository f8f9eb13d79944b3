#include "TaxData_T1256New.h"
#include "ManitobaFigures.h"
#include "Netfile.h"
#include <algorithm>

using namespace ManitobaFigures;
using ProvField::atLeastZero;

TaxData_T1256New::TaxData_T1256New() : ProvCarriedCreditForm(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_line1), QL_FIELD(fld_6845), QL_FIELD(fld_after_6845), QL_FIELD(fld_RefTC),
               QL_FIELD(fld_afterRefTC), QL_FIELD(fld_line61MB428), QL_FIELD(fld_6085), QL_FIELD(fld_line7),
               QL_FIELD(fld_line9), QL_FIELD(fld_unused_entcredit), QL_FIELD(fld_signdate)});
}

void TaxData_T1256New::CalculateRefTC()
{
    fld_6845.capAt(kCedSlipMax);                                          // line 2
    fld_after_6845 = std::min(kCedSlipMax, fld_6845 + fld_line1);         // line 3
    fld_RefTC = fld_6845.value();                                         // line 4
    fld_afterRefTC = fld_after_6845 - fld_RefTC;                          // line 5
}

// A claim is never negative, whatever was entered on line 1.
void TaxData_T1256New::CalculateEnd()
{
    fld_6085 = atLeastZero(std::min(fld_afterRefTC.value(), fld_line61MB428.value()));  // line 7
    fld_line9 = fld_6085.value();                                                       // line 9
    fld_line7 = fld_line1.value();                                                      // line 8
    fld_unused_entcredit = atLeastZero(fld_line1 - fld_6085);                           // line 10
}

void TaxData_T1256New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLARCENT_VALUE_Func(60835, fld_6845, block);
}
