#include "TaxData_SK_RC360.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include "SaskatchewanFigures.h"
#include <algorithm>

using namespace SaskatchewanFigures;
using ProvField::atLeastZero;

TaxData_SK_RC360::TaxData_SK_RC360() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_AmtFromAssess), QL_FIELD(fld_5970), QL_FIELD(fld_5972), QL_FIELD(fld_5971),
               QL_FIELD(fld_2), QL_FIELD(fld_5973), QL_FIELD(fld_5975), QL_FIELD(fld_5974), QL_FIELD(fld_3),
               QL_FIELD(fld_5976), QL_FIELD(fld_5978), QL_FIELD(fld_5977), QL_FIELD(fld_4), QL_FIELD(fld_5),
               QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_AmtFromSKTax), QL_FIELD(fld_GradTaxCredit),
               QL_FIELD(fld_11), QL_FIELD(fld_12), QL_FIELD(fld_unused)});
}

TaxData_SK_RC360::Certificate TaxData_SK_RC360::certificate(int i)
{
    switch (i) {
    case 0:
        return {fld_5970, fld_5972, fld_5971, fld_2, "5970", "5971"};
    case 1:
        return {fld_5973, fld_5975, fld_5974, fld_3, "5973", "5974"};
    default:
        return {fld_5976, fld_5978, fld_5977, fld_4, "5976", "5977"};
    }
}

double TaxData_SK_RC360::GetRebateMax(int programType, int)
{
    return programType >= 1 && programType <= int(kGraduateRebateMax.size()) ? kGraduateRebateMax[programType - 1]
                                                                              : 0.0;
}

int TaxData_SK_RC360::Calculate01()
{
    for (int i = 0; i < kCertificates; ++i) {                                    // lines 2 to 4
        Certificate c = certificate(i);
        // The program type gives the maximum unless the certificate's own
        // figure was entered (a certificate can state a higher one).
        if (c.type <= 0)
            c.maximum = 0.0;
        else if (c.maximum <= 0.0)
            c.maximum = GetRebateMax(c.type);
        c.eligible = std::min(c.maximum.value(), c.fees.value());
    }
    fld_5 = fld_2 + fld_3 + fld_4;                                               // line 5
    fld_7 = kGraduateYearlyRate * fld_5;                                         // line 7
    fld_8 = fld_AmtFromAssess + fld_7;                                           // line 8
    fld_GradTaxCredit = atLeastZero(std::min(fld_8.value(), fld_AmtFromSKTax.value()));  // line 10
    fld_11 = fld_8.value();                                                      // line 11
    fld_12 = fld_GradTaxCredit.value();                                          // line 12
    fld_unused = atLeastZero(fld_11 - fld_12);
    return 0;
}

int TaxData_SK_RC360::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    ProvChecks::checkYearEndResidence(messages, *this, PROV_SK, "Saskatchewan");
    if ((fld_5973 != 0 && fld_5970 == 0) || (fld_5976 != 0 && (fld_5970 == 0 || fld_5973 == 0)))
        messages.push_back(CString("Please use certificate 1, 2 or 3 in order."));
    for (int i = 0; i < kCertificates; ++i) {
        const Certificate c = certificate(i);
        if (c.fees >= ProvChecks::kMargin && c.type <= 0)
            messages.push_back(ProvChecks::format("Select a program type for field %s.", QLatin1String(c.typeCode)));
        else if (ProvChecks::isZero(c.fees) && c.type > 0)
            messages.push_back(ProvChecks::format("Please enter an amount in field %s.", QLatin1String(c.feesCode)));
    }
    return int(messages.size() - before);
}

void TaxData_SK_RC360::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (getMainTaxProvince() != PROV_SK)
        return;
    NetfileLines out{block};
    out.N(59700, fld_5970);
    out.D(59720, fld_5972);
    out.D(59710, fld_5971);
    out.N(59730, fld_5973);
    out.D(59750, fld_5975);
    out.D(59740, fld_5974);
    out.N(59760, fld_5976);
    out.D(59780, fld_5978);
    out.D(59770, fld_5977);
}
