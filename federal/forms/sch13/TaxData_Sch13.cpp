#include "TaxData_Sch13.h"
#include "CppEiPageFigures.h"
#include "TaxForm_Sch13_tab1.h"
#include "FederalFigures.h"
#include "Netfile.h"
#include <algorithm>

using namespace FederalFigures::CppEi;

TaxData_Sch13::TaxData_Sch13() : CTaxData_Form(FORM_SCH13)
{
    setStandardName("Schedule 13");
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_ws_53550), QL_FIELD(fld_5493), QL_FIELD(fld_5494), QL_FIELD(fld_4),
               QL_FIELD(fld_5), QL_FIELD(fld_5478), QL_FIELD(fld_5478_overwrite), QL_FIELD(fld_7), QL_FIELD(fld_8),
               QL_FIELD(fld_8_1), QL_FIELD(fld_NonQCResult), QL_FIELD(fld_8_2), QL_FIELD(fld_QCResult)});
}

long TaxData_Sch13::Calculate()
{
    fld_1 = std::max(0.0, m_netSelfEmploymentIncome - fld_ws_53550);          // line 1
    // Lines 2 and 3 are earnings: a negative entry counts as none.
    fld_5493 = std::max(0.0, fld_5493.value());
    fld_5494 = std::max(0.0, fld_5494.value());
    fld_4 = fld_1 + fld_5493 + fld_5494;                                       // line 4
    fld_5 = kMaxInsurableEarnings;                                             // line 5
    fld_7 = std::max(0.0, kMaxInsurableEarnings - fld_5478);                   // line 7
    const double line8 = fld_4 > fld_7 ? fld_7.value() : fld_4.value();
    fld_8 = line8;                                                             // line 8
    if (getMainTaxProvince() == PROV_QC) {
        fld_8_2 = line8;
        fld_8_1 = 0.0;
        fld_NonQCResult = 0.0;
        fld_QCResult = line8 * kEiRateQuebec;                                  // line 10
    } else {
        fld_8_1 = line8;
        fld_NonQCResult = line8 * kEiRate;                                     // line 9
        fld_8_2 = 0.0;
        fld_QCResult = 0.0;
    }
    return 0;
}

double TaxData_Sch13::getResult() const
{
    return getMainTaxProvince() == PROV_QC ? fld_QCResult.value() : fld_NonQCResult.value();
}

void TaxData_Sch13::Warning(std::list<CString>& warnings)
{
    warnings.push_back("Schedule 13 should be used only when the tax payer participated in the EI program for "
                       "access to EI special benefits.");
}

void TaxData_Sch13::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(53550, fld_ws_53550, block);
    NETFILE_DOLLAR_FIELD_Func(54493, fld_5493, block);
    NETFILE_DOLLAR_FIELD_Func(54494, fld_5494, block);
}

// The form's page; the caller owns it.
int TaxData_Sch13::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch13_tab1(1, this, parent));
    fillCppEiPageFigures(pages.back());
    return 1;
}
