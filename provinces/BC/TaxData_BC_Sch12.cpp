#include "TaxData_BC_Sch12.h"
#include "BritishColumbiaFigures.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace BritishColumbiaFigures;
using ProvField::atLeastZero;

TaxData_BC_Sch12::TaxData_BC_Sch12() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    for (const auto& [field, name] : ProvReceiptRow::namedRows(fld_Rows))
        addField(*field, name.constData());
    addFields({QL_FIELD(fld_TotalAmount), QL_FIELD(fld_AmtGovAssistant), QL_FIELD(fld_3), QL_FIELD(fld_4),
               QL_FIELD(fld_RenoExpense), QL_FIELD(fld_AddrSameAsT1), QL_FIELD(fld_addr1), QL_FIELD(fld_addr2),
               QL_FIELD(fld_addr3)});
}

int TaxData_BC_Sch12::Calculate01()
{
    fld_TotalAmount = ProvReceiptRow::total(fld_Rows);                                         // line 1
    fld_3 = std::min(kRenovationExpenseMax, atLeastZero(fld_TotalAmount - fld_AmtGovAssistant));  // line 3
    fld_RenoExpense = atLeastZero(fld_3 - fld_4);                                              // line 5
    return 0;
}

int TaxData_BC_Sch12::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_BC, "B.C.");
}
