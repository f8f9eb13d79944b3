#include "TaxData_ON_Sch12.h"
#include "Netfile.h"
#include "OntarioFigures.h"
#include <algorithm>


TaxData_ON_Sch12::TaxData_ON_Sch12() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    // addField copies the name.
    for (const auto& [field, name] : ProvReceiptRow::namedRows(invoices))
        addField(*field, name.constData());
    addField(fld_TotalAmount, "fld_TotalAmount");
    addField(fld_AmtGovAssistant, "fld_AmtGovAssistant");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_RenoExpense, "fld_RenoExpense");
    addField(fld_6089, "fld_6089");
    addField(fld_AddrF6089, "fld_AddrF6089");
    addField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    addField(fld_addr, "fld_addr");
}

long TaxData_ON_Sch12::Calculate()
{
    fld_TotalAmount = ProvReceiptRow::total(invoices);                                           // line 1
    fld_3 = std::min(OntarioFigures::kHealthyHomesExpenseMax, std::max(0.0, fld_TotalAmount - fld_AmtGovAssistant));        // line 3
    fld_RenoExpense = std::max(0.0, fld_3 - fld_4);                                              // line 5
    return 0;
}

void TaxData_ON_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (fld_6089.isChecked())
        NETFILE_NUMERIC_VALUE_Func(60890, 1, block);
}
