#include "TaxData_T90.h"
#include "Netfile.h"
#include "TaxForm_T90_tab1.h"
#include <algorithm>

TaxData_T90::TaxData_T90() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T90"));
    QL_T90_FIELDS(QL_REGISTER_FIELD)
}

int TaxData_T90::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T90_tab1(1, this, parent));
    return 1;
}

long TaxData_T90::Calculate01()
{
    fld_10000 = fld_Box71T4 + fld_OtherEmpInc + fld_NetSelfInc.value();               // line 4
    // Line 9: the slips' amount; a larger amount typed under "overwrite" stays.
    if (!fld_7_overwrite.isChecked() || dExemptEIFromSlips > fld_EIBenefit.value())
        fld_EIBenefit = dExemptEIFromSlips;
    fld_10019.capAt(fld_EIBenefit);                                                    // part of line 9
    fld_SubTotal = fld_10000 + fld_PensionBenefits + fld_RRSP_RRIF + fld_CVD19 + fld_OtherPension
                   + fld_EIBenefit + fld_Interest + fld_Rental + fld_SocialAssist
                   + fld_OtherExemptInc.value();                                       // line 14
    fld_line15 = fld_SubTotal - fld_Rental_losses.value();                             // line 16
    fld_TotalExemptIncome = fld_line15 - fld_NetSelfLoss.value();                      // line 18
    // Line 20 is not below zero, as its caption says: Schedule 6 takes it as a limit.
    fld_10026 = std::max(0.0, fld_TotalExemptIncome - fld_Deduction.value());          // line 20
    return 0;
}

void TaxData_T90::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(10000, fld_10000);
    w.D(10019, fld_10019);
    w.DZ(10026, fld_10026);
}
