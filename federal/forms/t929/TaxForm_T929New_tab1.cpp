#include "TaxForm_T929New_tab1.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "TaxData_T929New.h"

void TaxForm_T929New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T929New>())
        return;
    BaseTaxPage::AssociateFormData();
    PageTables::setCalculated(*this, {
        {"fld_1", "Calculated: the total of column 2."},
        {"fld_2", "Calculated: the total of column 3."},
        {"fld_3", "Calculated: line 1 minus line 2, not below zero."},
        {"fld_4", "Calculated from your return: employment, business and other earned income."},
        {"fld_6", "Calculated: line 4."},
        {"fld_7", "Calculated: line 5 minus line 6, not below zero."},
        {"fld_8", "Calculated: the weeks times ${weeklyAmount}."},
        {"fld_9", "Calculated: line 7 or line 9, whichever is less, at most ${maxStudentAmount}."},
        {"fld_10", "Calculated: lines 4 and 10."},
        {"fld_11", "Calculated: line 3 or line 11, whichever is less."},
    });
    ui.fld_8a->setToolTip(tr("Whole weeks of the year, 0 to 52."));
    fillPageFigures(this, {{"weeklyAmount", FederalFigures::T929::kWeeklyAmount},
                           {"maxStudentAmount", FederalFigures::T929::kMaxStudentAmount}});
}
