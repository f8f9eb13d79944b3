#include "TaxData_NB_Sch12.h"
#include "NewBrunswickFigures.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace NewBrunswickFigures;
using ProvField::atLeastZero;

TaxData_NB_Sch12::TaxData_NB_Sch12() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    for (const auto& [field, name] : ProvReceiptRow::namedRows(fld_Rows))
        addField(*field, name.constData());
    addFields({QL_FIELD(fld_TotalAmount), QL_FIELD(fld_AmtGovAssistant), QL_FIELD(fld_3), QL_FIELD(fld_4),
               QL_FIELD(fld_RenoExpense), QL_FIELD(fld_FinalCredit), QL_FIELD(fld_6089), QL_FIELD(fld_AddrF6089_1),
               QL_FIELD(fld_AddrF6089_2), QL_FIELD(fld_AddrF6089_3), QL_FIELD(fld_AddrSameAsT1), QL_FIELD(fld_addr1),
               QL_FIELD(fld_addr2), QL_FIELD(fld_addr3)});
}

int TaxData_NB_Sch12::Calculate01()
{
    fld_TotalAmount = ProvReceiptRow::flooredTotal(fld_Rows);                                  // line 1
    fld_3 = std::min(kRenovationExpenseMax, atLeastZero(fld_TotalAmount - fld_AmtGovAssistant));  // line 3
    fld_RenoExpense = atLeastZero(fld_3 - fld_4);                                              // line 5
    fld_FinalCredit = fld_RenoExpense * kRenovationRate;                                       // line 7
    // Only a New Brunswick resident gets the credit; the lines above still show.
    if (getMainTaxProvince() != PROV_NB)
        fld_FinalCredit = 0.0;
    return 0;
}

int TaxData_NB_Sch12::Validate(unsigned char, std::list<CString>&) { return 0; }

// Line 60360 is filed with every credit claimed, however small the expenses.
void TaxData_NB_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (getMainTaxProvince() != PROV_NB || ProvChecks::isZero(fld_FinalCredit))
        return;
    NetfileLines out{block};
    out.DZ(60360, fld_RenoExpense);
    if (fld_6089.isChecked())
        out.N(60890, 1.0);
}
