#include "TaxData_T1356.h"
#include "BritishColumbiaFigures.h"
#include "ProvChecks.h"

using namespace BritishColumbiaFigures;
using ProvField::atLeastZero;

TaxData_T1356::TaxData_T1356() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_RetrofitCert), QL_FIELD(fld_RetrofitAddr)});
    for (int i = 0; i < kRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        addField(fld_Exp[i].date, ("fld_ExpDate_" + n).constData());
        addField(fld_Exp[i].description, ("fld_ExpDesc_" + n).constData());
        addField(fld_Exp[i].amount, ("fld_ExpAmount_" + n).constData());
    }
    addFields({QL_FIELD(fld_ExpAmountTotal), QL_FIELD(fld_ExpAmountTotal_1), QL_FIELD(fld_Assistance),
               QL_FIELD(fld_AfterAssistance), QL_FIELD(fld_60545), QL_FIELD(fld_ExpPartnership),
               QL_FIELD(fld_ExpPartnership_1), QL_FIELD(fld_AssistancePartner), QL_FIELD(fld_AfterAssistancePartner),
               QL_FIELD(fld_PartnerTotalCredit), QL_FIELD(fld_PcntPartner), QL_FIELD(fld_60546)});
}

int TaxData_T1356::Calculate01()
{
    double total = 0.0;
    for (const ExpenseRow& row : fld_Exp)
        total += row.amount;
    fld_ExpAmountTotal = total;                                                     // line 1
    fld_ExpAmountTotal_1 = fld_ExpAmountTotal.value();                              // line 2
    fld_AfterAssistance = atLeastZero(fld_ExpAmountTotal_1 - fld_Assistance);       // line 4
    fld_60545 = kCleanBuildingsRate * fld_AfterAssistance;                          // line 6
    fld_ExpPartnership_1 = fld_ExpPartnership.value();                              // line 8
    fld_AfterAssistancePartner = atLeastZero(fld_ExpPartnership_1 - fld_AssistancePartner);  // line 10
    fld_PartnerTotalCredit = kCleanBuildingsRate * fld_AfterAssistancePartner;      // line 12
    fld_60546 = fld_PartnerTotalCredit * fld_PcntPartner / 100.0;                   // line 14
    return 0;
}

int TaxData_T1356::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_BC, "B.C.");
}
