#include "TaxForm_T1223_tab2.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "TaxData_T1223.h"

void TaxForm_T1223_tab2::AssociateFormData()
{
    if (!formAs<CTaxData_T1223>())
        return;
    BaseTaxPage::AssociateFormData();
    PageTables::setCalculated(*this, {
        {"fld_income_1third", "Calculated: one third of line 1."},
        {"fld_line4", "Calculated: line 3 times ${perMonth}, at most ${maxAmount}."},
        {"fld_line5", "Calculated: line 2 or line 4, whichever is greater."},
        {"fld_line8", "Calculated: line 6 minus line 7, not below zero."},
        {"fld_line9", "Calculated: line 5 or line 8, whichever is less."},
        {"fld_line11", "Calculated: line 1 or line 9, whichever is less."},
    });
    fillPageFigures(this, {{"perMonth", FederalFigures::T1223::kPerMonth},
                           {"maxAmount", FederalFigures::T1223::kMaxMonthsAmount}});
}
