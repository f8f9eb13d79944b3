#include "TaxData_NT_Sch11.h"
#include "NorthwestTerritoriesFigures.h"
#include "ProvSchedule11.h"
#include "pages/TaxForm_NT_Sch11_tab1.h"

using namespace NorthwestTerritoriesFigures;

TaxData_NT_Sch11::TaxData_NT_Sch11()
    : ProvNumberedSchedule11Form(kType, {kMonthsInYear, kPartTimeMonthAmount, kFullTimeMonthAmount, kTuitionTransferMax})
{
}

int TaxData_NT_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NT_Sch11_tab1(1, this, parent));
    return 1;
}
