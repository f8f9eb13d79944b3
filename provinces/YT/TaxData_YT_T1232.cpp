#include "TaxData_YT_T1232.h"
#include "DateUtil.h"
#include "ProvChecks.h"
#include "YukonFigures.h"
#include <algorithm>

using namespace YukonFigures;

TaxData_YT_T1232::TaxData_YT_T1232() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_name), QL_FIELD(fld_SIN), QL_FIELD(fld_addr), QL_FIELD(fld_year), QL_FIELD(fld_totalexp),
               QL_FIELD(fld_line2), QL_FIELD(fld_line2_a), QL_FIELD(fld_line3), QL_FIELD(fld_line3_a),
               QL_FIELD(fld_line4), QL_FIELD(fld_line5), QL_FIELD(fld_line6), QL_FIELD(fld_line7),
               QL_FIELD(fld_line8)});
}

int TaxData_YT_T1232::Calculate01()
{
    fld_year = QString::number(kTaxYear);
    fld_line2 = kResearchRate * fld_totalexp;                                       // line 2
    fld_line3_a.floorAtZero();
    fld_line3_a.capAt(fld_totalexp);
    fld_line3 = kYukonUniversityRate * fld_line3_a;                                 // line 3
    fld_line4 = fld_line2 + fld_line3;                                              // line 4
    fld_line7 = fld_line5 + fld_line6;                                              // line 7
    fld_line8 = fld_line4 + fld_line7;                                              // line 8
    return 0;
}

int TaxData_YT_T1232::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_YT, "Yukon");
}
