/*
 * Works out the excess EPSP amount and its tax, shows both on one page and writes only the excess
 * amount to the NETFILE block. Each line uses results of those before it, so the order of the
 * calculation matters, and it must run before the block is written.
 */
#include "TaxData_RC359.h"
#include "Netfile.h"
#include "TaxForm_RC359_tab1.h"
#include "t1206/SplitIncomeRates.h"
#include <algorithm>

namespace {
constexpr double kEmploymentIncomeShare = 0.20;  // line 5
}

TaxData_RC359::TaxData_RC359() : CTaxData_Form(ENUMTYPE_FORM(FORM_RC359))
{
    addField(fld_lastname, "fld_lastname");
    addField(fld_firstname, "fld_firstname");
    addField(fld_sin, "fld_sin");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_6, "fld_6");
    addField(fld_6821, "fld_6821");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    setStandardName("RC359");
}

int TaxData_RC359::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC359_tab1(1, this, parent));
    return 1;
}

int TaxData_RC359::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

void TaxData_RC359::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(68210, fld_6821, block);
}

long TaxData_RC359::Calculate01()
{
    fld_4 = std::max(0.0, fld_2 - fld_3);                                 // line 4
    fld_6 = fld_4 * kEmploymentIncomeShare;                                // line 6
    fld_6821 = std::max(0.0, fld_1 - fld_6);                               // line 7
    fld_8 = fld_6821.value();                                              // line 8
    // The rate depends on m_province, so a changed province needs a new calculation.
    fld_9 = SplitIncomeRates::forProvince(m_province).excessEpsp;          // line 9
    fld_10 = fld_8 * fld_9;                                                // line 10
    return 0;
}
