#include "TaxData_T929New.h"
#include "FederalFigures.h"
#include "Netfile.h"
#include "TaxForm_T929New_tab1.h"
#include <algorithm>

namespace {
// The student's amount: a weekly amount, at most 52 weeks and the maximum in all.
using FederalFigures::T929::kMaxStudentAmount;
using FederalFigures::T929::kWeeklyAmount;
constexpr double kMaxWeeks = 52.0;
} // namespace

TaxData_T929New::TaxData_T929New() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T929"));
    QL_T929_FIELDS(QL_REGISTER_FIELD)
    addFieldOldName("fld_device_1", "fld_device1");
    addFieldOldName("fld_amount_1", "fld_amount1");
}

int TaxData_T929New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T929New_tab1(1, this, parent));
    return 1;
}

double TaxData_T929New::totalPaid() const
{
    const CFloatField* const paid[] = {&fld_amount_1, &fld_amount_2, &fld_amount_3, &fld_amount_4, &fld_amount_5,
                                       &fld_amount_6, &fld_amount_7, &fld_amount_8, &fld_amount_9};
    double total = 0.0;
    for (const CFloatField* f : paid)
        total += f->value();
    return total;
}

double TaxData_T929New::totalReimbursed() const
{
    const CFloatField* const back[] = {&fld_reimbursed_amount_1, &fld_reimbursed_amount_2, &fld_reimbursed_amount_3,
                                       &fld_reimbursed_amount_4, &fld_reimbursed_amount_5, &fld_reimbursed_amount_6,
                                       &fld_reimbursed_amount_7, &fld_reimbursed_amount_8, &fld_reimbursed_amount_9};
    double total = 0.0;
    for (const CFloatField* f : back)
        total += f->value();
    return total;
}

long TaxData_T929New::Calculate01()
{
    fld_1 = totalPaid();                                   // line 1
    fld_2 = totalReimbursed();                             // line 2
    fld_3 = fld_1 - fld_2.value();                         // line 3
    fld_3.floorAtZero();
    fld_6 = fld_4.value();                                 // line 6
    fld_7 = fld_5 - fld_4.value();                         // line 7
    fld_7.floorAtZero();
    fld_8a = std::clamp(fld_8a.value(), 0.0, kMaxWeeks);
    fld_8 = fld_8a * kWeeklyAmount;                        // line 8
    fld_9 = std::min({fld_7.value(), fld_8.value(), kMaxStudentAmount});  // line 9
    fld_10 = fld_9 + fld_4.value();                        // line 10
    fld_11 = std::min(fld_10.value(), fld_3.value());      // line 11: the deduction
    // A negative earned income (a loss on line 10100 or 10400) deducts nothing.
    fld_11.floorAtZero();
    return 0;
}

void TaxData_T929New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines(block).N(51170, fld_8a);
}
