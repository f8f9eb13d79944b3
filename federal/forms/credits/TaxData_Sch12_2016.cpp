/*
 * Adds up a fixed set of expense rows, limits the total to a yearly amount and takes off the part
 * claimed by others. The constructor registers each row under numbered names, and Calculate01
 * derives the result from the amounts alone; the other columns play no part in it.
 */
#include "TaxData_Sch12_2016.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "TaxForm_Sch12_2016_tab1.h"
#include <QByteArray>
#include <algorithm>

namespace {
constexpr double kYearlyLimit = FederalFigures::kHomeAccessibilityCap;  // line 2
}

TaxData_Sch12_2016::TaxData_Sch12_2016() : CTaxData_Form(FORM_SCH12_HOME_ACCESSIBILITY)
{
    // Names count from 1 and the array from 0, so expenses[0] holds fld_date_1 and its companions.
    for (int k = 0; k < kRows; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        Expense& e = expenses[k];
        addField(e.date, QByteArray("fld_date_" + n).constData());
        addField(e.supplier, QByteArray("fld_SupplierName_" + n).constData());
        addField(e.gstNumber, QByteArray("fld_GSTNumber_" + n).constData());
        addField(e.description, QByteArray("fld_Desc_" + n).constData());
        addField(e.amount, QByteArray("fld_Amount_" + n).constData());
    }
    addFields({QL_FIELD(fld_TotalAmount), QL_FIELD(fld_2), QL_FIELD(fld_3), QL_FIELD(fld_HAEAmount)});
    setStandardName("Schedule 12");
}

int TaxData_Sch12_2016::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    auto* page = new TaxForm_Sch12_2016_tab1(1, this, parent);
    // The page is given the same constant the calculation uses, so the two cannot disagree.
    fillPageFigures(page, {{"yearlyLimit", kYearlyLimit}});
    pages.push_back(page);
    return 1;
}

long TaxData_Sch12_2016::Calculate01()
{
    double total = 0.0;
    for (const Expense& e : expenses)
        total += e.amount;
    fld_TotalAmount = total;                                  // total eligible expenses
    fld_2 = std::min(fld_TotalAmount.value(), kYearlyLimit);  // line 2
    fld_3.floorAtZero();                                      // line 3
    // Line 4: what others claim lowers the amount, never raises it.
    fld_HAEAmount = std::min(fld_2 - fld_3, fld_2.value());
    fld_HAEAmount.floorAtZero();
    return 0;
}

int TaxData_Sch12_2016::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

void TaxData_Sch12_2016::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
