#include "TaxData_AB_Sch11.h"
#include "ProvChecks.h"
#include "pages/TaxForm_AB_Sch11_tab1.h"
#include <algorithm>

using ProvField::atLeastZero;

TaxData_AB_Sch11::TaxData_AB_Sch11() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_13), QL_FIELD(fld_14),
               QL_FIELD(fld_15), QL_FIELD(fld_21)});
}

int TaxData_AB_Sch11::Calculate01()
{
    fld_1.floorAtZero();                                      // line 1
    fld_9 = atLeastZero(fld_7 - fld_8);                       // line 4
    fld_13 = std::min(fld_1.value(), fld_9.value());          // line 5
    fld_14 = fld_1.value();                                   // line 6
    fld_15 = fld_13.value();                                  // line 7
    fld_21 = fld_14 - fld_15;                                 // line 8
    return 0;
}

int TaxData_AB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_AB_Sch11_tab1(1, this, parent));
    return 1;
}

bool TaxData_AB_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return fld_21 >= ProvChecks::kMargin; }

void TaxData_AB_Sch11::ChangeToNewYearData(bool keepAll)
{
    const double carriedForward = fld_21;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_1 = carriedForward;
}
