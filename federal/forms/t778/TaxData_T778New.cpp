#include "TaxData_T778New.h"
#include "PageTabs.h"
#include "Dependants.h"
#include "FederalFigures.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_T778New_tab1.h"
#include "TaxForm_T778New_tab2.h"
#include <algorithm>

namespace {
// The basic limits per eligible child, Part B: born in 2018 or later, any
// child for whom the disability amount can be claimed, and born in 2008 to
// 2017 (or earlier, with an impairment).
using FederalFigures::T778::kLimit7To16;
using FederalFigures::T778::kLimitDisabled;
using FederalFigures::T778::kLimitUnder7;
constexpr int kYoungestAge = 6;
constexpr int kOldestAge = 16;
constexpr int kOldestPossibleAge = 160;
// Parts C and D: 2.5 % of line 4 for each week or month, for at most a year.
constexpr double kPeriodicRate = 0.025;
constexpr double kMaxWeeks = 52.0;
constexpr double kMaxMonths = 12.0;

// Sons, daughters, grandchildren, brothers, sisters, nephews and nieces.
bool isEligibleRelationship(int code)
{
    return code == 0 || code == 1 || (code >= 6 && code <= 11);
}

// A count of weeks or months typed: from 0 to a year's worth.
void keepInYear(CFloatField& count, double most)
{
    count = std::clamp(count.value(), 0.0, most);
}

double twoThirds(double amount)
{
    return (amount + amount) / 3.0;
}
} // namespace

#define QL_T778_CHILD_ROW_CASE(n)                                                                          \
    case n:                                                                                               \
        return {fld_idxFullInfoDep_##n, fld_fullname_##n, fld_kid_bdate_##n, fld_kid_disabled_##n,          \
                fld_kid_infirm_##n};
#define QL_T778_EXPENSE_ROW_CASE(n)                                                                        \
    case n:                                                                                               \
        return {fld_idxDep_##n, fld_kid_fn_##n, fld_kid_ln_##n, fld_kid_exp_##n, fld_kid_org_##n,           \
                fld_kid_weeks_##n};

TaxData_T778New::TaxData_T778New() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T778"));
    QL_T778_FIELDS_TO_EARNED_INCOME(QL_REGISTER_FIELD)
    addWorksheet(m_wsEarnedIncome, "fld_ws_6_a");
    QL_T778_FIELDS_FROM_LINE_6(QL_REGISTER_FIELD)
    // Rows 1 to 5 were stored under earlier names.
    for (int n = 1; n <= 5; ++n) {
        const QByteArray row = QByteArray::number(n);
        addFieldOldName(("fld_idxFullInfoDep_" + row).constData(), ("fld_idxFullInfoDep" + row).constData());
        addFieldOldName(("fld_idxDep_" + row).constData(), ("fld_idxDep" + row).constData());
        addFieldOldName(("fld_kid_exp_" + row).constData(), ("fld_kid" + row + "_exp").constData());
    }
}

TaxData_T778New::ChildRow TaxData_T778New::child(int row)
{
    switch (row) {
        QL_T778_CHILD_ROW_CASE(1) QL_T778_CHILD_ROW_CASE(2) QL_T778_CHILD_ROW_CASE(3) QL_T778_CHILD_ROW_CASE(4)
        QL_T778_CHILD_ROW_CASE(5) QL_T778_CHILD_ROW_CASE(6) QL_T778_CHILD_ROW_CASE(7)
    default:
        return {fld_idxFullInfoDep_8, fld_fullname_8, fld_kid_bdate_8, fld_kid_disabled_8, fld_kid_infirm_8};
    }
}

TaxData_T778New::ExpenseRow TaxData_T778New::expense(int row)
{
    switch (row) {
        QL_T778_EXPENSE_ROW_CASE(1) QL_T778_EXPENSE_ROW_CASE(2) QL_T778_EXPENSE_ROW_CASE(3)
        QL_T778_EXPENSE_ROW_CASE(4) QL_T778_EXPENSE_ROW_CASE(5) QL_T778_EXPENSE_ROW_CASE(6)
        QL_T778_EXPENSE_ROW_CASE(7)
    default:
        return {fld_idxDep_8, fld_kid_fn_8, fld_kid_ln_8, fld_kid_exp_8, fld_kid_org_8, fld_kid_weeks_8};
    }
}

void TaxData_T778New::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T778New_tab1>(1, this);
    tabs.add<TaxForm_T778New_tab2>(2, this);
}

const _OneDependantInfoStru* TaxData_T778New::dependantOf(int number) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps || number < 1 || number > DependantInfoStruct::kSlots)
        return nullptr;
    return deps->dependant(number);
}

long TaxData_T778New::Calculate01()
{
    SyncDependantInfo();
    GetChildCareLimit();
    // Part A: the expenses, and those for children 6 or younger (line 67954).
    const double entered6794 = fld_6794.value();
    fld_6794 = 0.0;
    double total = 0.0;
    for (int n = 1; n <= kRows; ++n) {
        const ExpenseRow row = expense(n);
        SortChildCareExpense(row.dependant.value(), row.amount.value());
        total += row.amount.value();
    }
    if (fld_overwrite_6794.isChecked())
        fld_6794 = entered6794;
    fld_67950 = total;
    fld_kid_exptotal_1 = fld_67950.value();
    fld_6794.capAt(fld_67950);

    // Part B
    fld_1 = kLimitUnder7 * fld_1_a;                                        // line 1
    fld_67960 = kLimitDisabled * fld_2_a;                                   // line 2
    fld_3 = kLimit7To16 * fld_3_a;                                          // line 3
    fld_4 = fld_1 + fld_67960 + fld_3.value();                              // line 4
    fld_4_1 = fld_4.value();
    CalculateByWorkSheet();
    fld_6 = twoThirds(fld_6_a);                                             // line 6
    fld_7 = std::min({fld_4.value(), fld_67950.value(), fld_6.value()});    // line 7
    if (fld_bOnlySupportPerson.isChecked())
        fld_bIsHigherIncome = false;
    const bool higher = fld_bIsHigherIncome.isChecked();
    if (higher) {
        fld_8 = 0.0;
        fld_9 = 0.0;
    } else {
        fld_9 = fld_7 - fld_8.value();                                      // line 9
        fld_9.floorAtZero();
    }

    // Part C, worked for everyone; it counts for the higher-income person only.
    fld_10 = fld_4 * kPeriodicRate;                                         // line 10
    keepInYear(fld_month1, kMaxMonths);
    fld_11 = fld_month1 * fld_10;                                           // shown as line 12
    keepInYear(fld_week1, kMaxWeeks);
    fld_12 = fld_week1 * fld_10;                                            // shown as line 11
    fld_67980 = fld_11 + fld_12.value();                                    // line 13
    fld_14 = std::min(fld_67980.value(), fld_7.value());                    // line 14

    // Part D
    fld_15 = fld_4 * kPeriodicRate;                                         // line 15
    keepInYear(fld_week2, kMaxWeeks);
    fld_16 = fld_week2 * fld_15;                                            // line 16
    keepInYear(fld_month2, kMaxMonths);
    fld_17 = fld_month2 * fld_15;                                           // line 17
    fld_67990 = fld_16 + fld_17.value();                                    // line 18
    const double claimed = higher ? fld_14.value() : fld_9.value();
    fld_19 = fld_4 - claimed;                                               // line 19
    fld_20 = fld_67950 - claimed;                                           // line 20
    fld_21 = twoThirds(fld_21_a);                                           // line 21
    fld_21.floorAtZero();
    if (higher) {
        fld_22 = fld_67980 - fld_6.value();                                 // line 22
        fld_22.floorAtZero();
    } else {
        fld_22 = 0.0;
    }
    double least = std::min({fld_67990.value(), fld_19.value(), fld_20.value(), fld_21.value()});
    if (higher)
        least = std::min(least, fld_22.value());
    fld_23 = least;                                                         // line 23
    fld_23.floorAtZero();
    fld_24 = claimed;                                                       // line 24
    fld_result = fld_23 + fld_24.value();                                   // line 25
    return 0;
}

void TaxData_T778New::SyncDependantInfo()
{
    for (int n = 1; n <= kRows; ++n) {
        const ChildRow row = child(n);
        if (const _OneDependantInfoStru* d = dependantOf(row.dependant.value())) {
            CString name;
            d->getName(name);
            row.name = name;
            row.birthDate = d->birthDate;
            row.disabled = d->infirm == _OneDependantInfoStru::kDisabled;
            row.infirm = d->infirm == _OneDependantInfoStru::kInfirm;
        } else {
            row.name = "";
            row.birthDate = QDate();
            row.disabled = false;
            row.infirm = false;
        }
    }
    for (int n = 1; n <= kRows; ++n) {
        const ExpenseRow row = expense(n);
        const _OneDependantInfoStru* d = dependantOf(row.dependant.value());
        row.lastName = d ? QString(d->lastName) : QString();
        row.firstName = d ? QString(d->firstName) : QString();
    }
}

void TaxData_T778New::GetChildCareLimit()
{
    dExpUnder7 = 0.0;
    dExpDisabled = 0.0;
    dExp7To16OrInfirm = 0.0;
    int under7 = 0, disabled = 0, from7To16 = 0;
    for (int n = 1; n <= DependantInfoStruct::kSlots; ++n) {
        const _OneDependantInfoStru* d = dependantOf(n);
        if (!d || !isEligibleRelationship(d->relationship) || !d->isInUse())
            continue;
        const int age = d->age();
        if (age < 0 || age > kOldestPossibleAge)
            continue;
        if (d->infirm == _OneDependantInfoStru::kDisabled)
            ++disabled;
        else if (age <= kYoungestAge)
            ++under7;
        else if (age <= kOldestAge || d->infirm == _OneDependantInfoStru::kInfirm)
            ++from7To16;
    }
    // A count typed under "overwrite" stays while it is not above the count.
    const std::pair<CBoolField*, CFloatField*> counts[] = {
        {&fld_1_overwrite, &fld_1_a}, {&fld_2_overwrite, &fld_2_a}, {&fld_3_overwrite, &fld_3_a}};
    const int counted[] = {under7, disabled, from7To16};
    for (int i = 0; i < 3; ++i) {
        CFloatField& count = *counts[i].second;
        if (!counts[i].first->isChecked() || count.value() > counted[i] || count.value() < 0.0)
            count = double(counted[i]);
    }
}

void TaxData_T778New::SortChildCareExpense(int dependant, double amount)
{
    const _OneDependantInfoStru* d = dependantOf(dependant);
    if (!d)
        return;
    const int age = d->age();
    if (age < 0 || amount <= 0.0)
        return;
    if (d->infirm == _OneDependantInfoStru::kDisabled) {
        dExpDisabled += amount;
        if (age <= kYoungestAge)
            fld_6794 += amount;
    } else if (age <= kYoungestAge) {
        dExpUnder7 += amount;
        fld_6794 += amount;
    } else if (age <= kOldestAge || d->infirm == _OneDependantInfoStru::kInfirm) {
        dExp7To16OrInfirm += amount;
    }
}

long TaxData_T778New::CalculateByWorkSheet()
{
    m_wsEarnedIncome.Calculate();
    fld_6_a = m_wsEarnedIncome.fld_ws_total.value();
    return 0;
}

long TaxData_T778New::SyncWithSpouseT778(TaxData_T778New* other)
{
    if (!other || other == this)
        return 0;
    for (int n = 1; n <= kRows; ++n) {
        const ChildRow to = child(n);
        const ChildRow from = other->child(n);
        to.dependant = from.dependant;
        to.name = from.name;
        to.birthDate = from.birthDate;
        to.disabled = from.disabled;
        to.infirm = from.infirm;
        const ExpenseRow paidTo = expense(n);
        const ExpenseRow paidFrom = other->expense(n);
        paidTo.dependant = paidFrom.dependant;
        paidTo.firstName = paidFrom.firstName;
        paidTo.lastName = paidFrom.lastName;
        paidTo.amount = paidFrom.amount;
        paidTo.payee = paidFrom.payee;
        paidTo.weeks = paidFrom.weeks;
    }
    return 0;
}

int TaxData_T778New::Validate(unsigned char, std::list<CString>& messages)
{
    if (IsPositiveAmount(fld_67950))
        return 0;
    messages.push_back(QStringLiteral("No child care expense is entered on page 1."));
    return 1;
}

void TaxData_T778New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (!IsPositiveAmount(fld_result))
        return;
    NetfileLines w(block);
    w.N(9902, fld_1_a);
    w.DV(9903, dExpUnder7);
    w.N(9921, fld_2_a);
    w.DV(9972, dExpDisabled);
    w.N(9904, fld_3_a);
    w.DV(9971, dExp7To16OrInfirm);
    w.D(67954, fld_6794);
    w.D(67950, fld_67950);
    w.D(67960, fld_67960);
    if (fld_bIsHigherIncome.isChecked())
        w.D(67980, fld_67980);
    w.D(67990, fld_67990);
}
