#include "TaxData_SK_Sch12.h"
#include "SaskatchewanFigures.h"
#include <algorithm>

using namespace SaskatchewanFigures;
using ProvField::atLeastZero;

TaxData_SK_Sch12::TaxData_SK_Sch12() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    for (const auto& [field, name] : ProvReceiptRow::namedRows(fld_row))
        addField(*field, name.constData());
    addFields({QL_FIELD(fld_TotalAmount), QL_FIELD(fld_3), QL_FIELD(fld_4), QL_FIELD(fld_RenoExpense),
               QL_FIELD(fld_AddrSameAsT1), QL_FIELD(fld_addr1), QL_FIELD(fld_addr2), QL_FIELD(fld_addr3)});
}

bool TaxData_SK_Sch12::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return false; }

int TaxData_SK_Sch12::Calculate01()
{
    fld_TotalAmount = std::min(kHomeRenovationMax, ProvReceiptRow::total(fld_row));  // line 1
    fld_3 = atLeastZero(fld_TotalAmount - kHomeRenovationBase);                 // line 3
    fld_RenoExpense = atLeastZero(fld_3 - fld_4);                               // line 5
    return 0;
}
