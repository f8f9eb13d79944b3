/*
 * Calculates the clergy residence deduction of T1223 and checks that a method was chosen.
 * Calculate01 works down the lines in order, each from the ones before, then picks the deduction
 * by method and limits it to the range from zero to the income. The T4 box 30 total is only read
 * here, so it must be set before the call.
 */
#include "TaxData_T1223.h"
#include "PageTabs.h"
#include "DateUtil.h"
#include "FederalFigures.h"
#include "Money.h"
#include "TaxForm_T1223_tab1.h"
#include "TaxForm_T1223_tab2.h"
#include <algorithm>

namespace {
// Line 4: an amount a month of qualifying employment, at most the maximum.
using FederalFigures::T1223::kMaxMonthsAmount;
using FederalFigures::T1223::kPerMonth;
} // namespace

CTaxData_T1223::CTaxData_T1223() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T1223"));
    QL_T1223_FIELDS(QL_REGISTER_FIELD)
}

void CTaxData_T1223::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1223_tab1>(1, this);
    tabs.add<TaxForm_T1223_tab2>(2, this);
}

long CTaxData_T1223::Calculate01()
{
    fld_taxyear = QString::number(kTaxYear);
    fld_income_1third = fld_income.value() / 3.0;                                     // line 2
    fld_line4 = kPerMonth * fld_month_qualified;                                      // line 4
    if (ExceedsAmount(fld_line4, kMaxMonthsAmount))
        fld_line4 = kMaxMonthsAmount;
    fld_line5 = std::max(fld_line4.value(), fld_income_1third.value());               // line 5
    fld_line8 = fld_actualrent - fld_claimedbyyou.value();                            // line 8
    if (fld_line8 < 0.0)
        fld_line8 = 0.0;
    fld_line9 = std::min(fld_line5.value(), fld_line8.value());                       // line 9
    fld_line11 = std::min(fld_line9.value(), fld_income.value());                     // line 10
    double deduction = 0.0;
    switch (fld_iMethodAorB.value()) {
    case kBoth: deduction = dT4Box30Total + fld_line11; break;
    case kProvided: deduction = dT4Box30Total; break;
    case kOwnedOrRented: deduction = fld_line11; break;
    // With no valid method the deduction stays 0, and Validate reports the missing choice.
    default: break;
    }
    // At most the income from qualifying employment, and never below zero
    // (a negative line 1 would otherwise make the deduction negative).
    deduction = std::min(deduction, fld_income.value());
    dClergyDeduction = std::max(0.0, deduction);
    return 0;
}

// Returns the number of messages added, 0 or 1.
int CTaxData_T1223::Validate(unsigned char, std::list<CString>& messages)
{
    const int method = fld_iMethodAorB.value();
    if (method == kBoth || method == kProvided || method == kOwnedOrRented)
        return 0;
    messages.push_back(QStringLiteral("Please choose the method to calculate clergy residence deduction on page 2 of T1223 ."));
    return 1;
}
