#include "TaxData_T1MNew.h"
#include "PageTabs.h"
#include "DateUtil.h"
#include "Money.h"
#include "TaxForm_T1MNew_tab1.h"
#include "TaxForm_T1MNew_tab2.h"
#include <algorithm>

namespace {
// The new home must be at least this much closer to the new work or school.
constexpr double kMinimumDistanceKm = 40.0;
constexpr double kVacantHomeCostLimit = 5000.0;  // line 12
} // namespace

TaxData_T1MNew::TaxData_T1MNew() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1M))
{
    setStandardName(QStringLiteral("T1-M"));
    QL_T1M_FIELDS(QL_REGISTER_FIELD)
}

void TaxData_T1MNew::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1MNew_tab1>(1, this);
    tabs.add<TaxForm_T1MNew_tab2>(2, this);
}

long TaxData_T1MNew::Calculate01()
{
    fld_year = QString::number(kTaxYear);
    fld_3 = fld_1 - fld_2;
    fld_exp_maintain_old.capAt(kVacantHomeCostLimit);
    fld_total_move_exp = fld_exp_storage + fld_exp_travel + fld_exp_accommodation + fld_exp_meals
                         + fld_exp_temp_living + fld_exp_temp_meals + fld_exp_cancel_lease + fld_exp_incident
                         + fld_exp_maintain_old + fld_estate_commission + fld_sell_legal_fee + fld_advertise
                         + fld_cost_other + fld_buy_legal_fee + fld_tax_transfer;
    fld_net_move_exp = fld_total_move_exp - fld_reimbursement;
    // Line 23: the lesser of lines 21 and 22, nothing when the move is not 40 km
    // closer (a shortfall under the margin counts as 40), and never below 0.
    fld_allowable_move_exp = std::min(fld_net_move_exp.value(), fld_eligible_income.value());
    if (kMinimumDistanceKm - fld_3 >= kMoneyMargin)
        fld_allowable_move_exp = 0.0;
    fld_allowable_move_exp.floorAtZero();
    fld_unused_amt = fld_net_move_exp - fld_allowable_move_exp;
    fld_unused_amt.floorAtZero();
    return 0;
}
