#include "TaxData_NU_Sch11.h"
#include "NunavutFigures.h"
#include "pages/TaxForm_NU_Sch11_tab1.h"

using namespace NunavutFigures;

TaxData_NU_Sch11::TaxData_NU_Sch11()
    : ProvSchedule11Form(kType,
                         {kMonthsInYear, kPartTimeEducationMonth, kFullTimeEducationMonth, kTuitionTransferMax})
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_ColB_Edu_Month), QL_FIELD(fld_ColB_Edu),
               QL_FIELD(fld_ColB_Txt_Month), QL_FIELD(fld_ColB_Txt), QL_FIELD(fld_5916),
               QL_FIELD(fld_ColC_Edu_Month), QL_FIELD(fld_ColC_Edu), QL_FIELD(fld_ColC_Txt_Month),
               QL_FIELD(fld_ColC_Txt), QL_FIELD(fld_5918), QL_FIELD(fld_5), QL_FIELD(fld_6), QL_FIELD(fld_7),
               QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_10), QL_FIELD(fld_11), QL_FIELD(fld_12),
               QL_FIELD(fld_13), QL_FIELD(fld_14), QL_FIELD(fld_15), QL_FIELD(fld_16), QL_FIELD(fld_17),
               QL_FIELD(fld_18), QL_FIELD(fld_19), QL_FIELD(fld_20), QL_FIELD(fld_21)});
    addField(fld_20_request, "fld_20_request");
}

int TaxData_NU_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NU_Sch11_tab1(1, this, parent));
    return 1;
}

void TaxData_NU_Sch11::amountsForMonths()
{
    // The textbook months are the education months.
    fld_ColB_Txt_Month = fld_ColB_Edu_Month.value();
    fld_ColC_Txt_Month = fld_ColC_Edu_Month.value();
    fld_ColB_Edu = fld_ColB_Edu_Month * kPartTimeEducationMonth;          // line 3
    fld_ColB_Txt = fld_ColB_Txt_Month * kPartTimeTextbookMonth;           // line 4
    fld_5916 = fld_ColB_Edu + fld_ColB_Txt;                               // line 5
    fld_ColC_Edu = fld_ColC_Edu_Month * kFullTimeEducationMonth;          // line 6
    fld_ColC_Txt = fld_ColC_Txt_Month * kFullTimeTextbookMonth;           // line 7
    fld_5918 = fld_ColC_Edu + fld_ColC_Txt;                               // line 8
}

int TaxData_NU_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvSchedule11::checkMonths(*this, messages, kMonthsInYear);
}
