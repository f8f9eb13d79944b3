#include "TaxForm_T2125_New_tab2.h"
#include "PageTables.h"
#include "TaxData_T2125_New.h"

using namespace PageTables;

void TaxForm_T2125_New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T2125_New>())
        return;
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_8299_1", "Line 8299 of Part 3C."},
        {"fld_b4_8500", "Lines 8300 to 8450."},
        {"fld_8518", "The total of the five lines minus line 8500."},
        {"fld_8519", "Line 8299 minus line 8518."},
        {"fld_grossprofit_b4_expense", "Line 8519 for business income, otherwise line 8299."},
        {"fld_exp_9281", "Calculated from the vehicle pages (line 16 of Chart A)."},
        {"fld_cca", "Calculated from Area A of the capital cost allowance schedule."},
        {"fld_cca_terminalloss", "Calculated: the undepreciated capital cost left in the classes of Area A "
                                 "marked \"no property left\", deducted as a terminal loss."},
        {"fld_9270_total", "The other expenses entered plus the terminal loss."},
        {"fld_exp_total", "The expenses above."},
        {"fld_9369", "Amount 4A minus line 9368."},
        {"fld_after_9974", "Amounts 5A and 5B and line 9974."},
        {"fld_9943", "The total of the other amounts deductible on page 3."},
        {"fld_b4_9945", "Amount 5C minus line 9943."},
        {"fld_9945", "The business-use-of-home claim on page 3."},
        {"fld_9946", "Amount 5D minus line 9945."},
    });
}

void TaxForm_T2125_New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* statement = formAs<TaxData_T2125_New>();
    if (!statement)
        return;
    // Cost of goods sold belongs to business income only: the calculation
    // clears it for any other statement.
    const bool business = statement->fld_IsBusiOrProf == 0;
    for (QWidget* box : std::initializer_list<QWidget*>{ui.fld_8300, ui.fld_8320, ui.fld_8340, ui.fld_8360,
                                                         ui.fld_8450, ui.fld_8500})
        box->setEnabled(business);
    // Your share is worked out from line 9369 unless "overwrite" is ticked.
    const bool own = statement->fld_ws_9369_yourshare.isChecked();
    ui.fld_9369_yourshare->setReadOnly(!own);
    ui.fld_9369_yourshare->setToolTip(own ? tr("Your share as entered, within line 9369.")
                                          : tr("Line 9369 times your ownership percentage; tick \"overwrite\" "
                                               "to enter it."));
}
