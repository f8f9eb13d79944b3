#include "TaxForm_T2125_New_T1139Page1.h"
#include "PageTables.h"
#include "TaxData_T2125_New.h"
#include <QRegularExpressionValidator>

using namespace PageTables;

void TaxForm_T2125_New_T1139Page1::AssociateFormData()
{
    if (!formAs<TaxData_T2125_New>())
        return;
    // A social insurance number is nine digits; the statement checks it.
    ui.fld_t1139_sin->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), ui.fld_t1139_sin));
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_t1139_name", "Filled from the identification of the return."},
        {"fld_1_a", "Line 9946 of the statement."},
        {"fld_2C", "The lesser of amounts 2A and 2B."},
        {"fld_2D", "Amount A minus amount 2C."},
        {"fld_2G", "Amount 2E divided by amount 2F."},
        {"fld_AmtB", "Amount 2D times amount 2E over amount 2F."},
    });
}

bool TaxForm_T2125_New_T1139Page1::inUse() const
{
    auto* statement = formAs<TaxData_T2125_New>();
    return statement && statement->includesT1139();
}
