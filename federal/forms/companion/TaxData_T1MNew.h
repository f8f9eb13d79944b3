/*
 * Describes the moving expense claim as one field list that is expanded twice: into members of the
 * class and, in its constructor, into registrations. Calculate01 works on those members, first the
 * distance and the cost totals, then the allowable amount, and last the unused amount, which
 * depends on it. The results go back into the same record as the entries they come from.
 */
#pragma once
#include "CompanionFields.h"
#include "Nationforms.h"
#include "TaxDataForm.h"

// The claim for moving expenses (T1-M), in stream order (59 fields): the
// taxpayer, the 40-kilometre test (lines 1 to 3), the move, the costs (lines 4
// to 18) and the allowable amount with the unused amount carried forward.
#define QL_T1M_FIELDS(X)                                                                                      \
    X(T, fld_year, 4) X(T, fld_lastname, 80) X(T, fld_firstname, 80) X(T, fld_SIN, 9)                         \
    X(N, fld_1, 1) X(N, fld_2, 2) X(N, fld_3, 3)                                                              \
    X(T, fld_oldaddr, 80) X(T, fld_oldaddr_city, 80) X(T, fld_oldaddr_prov, 80) X(T, fld_oldaddr_country, 80) \
    X(T, fld_oldaddr_postcode, 20) X(T, fld_newaddr, 80) X(T, fld_newaddr_city, 80)                           \
    X(T, fld_newaddr_prov, 80) X(T, fld_newaddr_country, 80) X(T, fld_newaddr_postcode, 20)                   \
    X(D, fld_date_move, 0) X(D, fld_date_newjob, 0) X(I, fld_move_reason, 0)                                 \
    X(T, fld_name_employer, 80) X(T, fld_employer_addr, 80) X(T, fld_employer_city, 80)                       \
    X(T, fld_employer_prov, 80) X(T, fld_employer_country, 80) X(T, fld_employer_postcode, 20)                \
    X(A, fld_exp_storage, 0) X(T, fld_mover_name, 80) X(N, fld_num_member, 0) X(T, fld_method_travel, 80)     \
    X(N, fld_kilometers, 0) X(A, fld_exp_travel, 0) X(N, fld_num_nights, 0) X(A, fld_exp_accommodation, 0)   \
    X(N, fld_num_days, 0) X(A, fld_exp_meals, 0) X(N, fld_num_nights_temp_living, 0)                         \
    X(A, fld_exp_temp_living, 0) X(N, fld_num_days_temp_living, 0) X(A, fld_exp_temp_meals, 0)               \
    X(A, fld_exp_cancel_lease, 0) X(T, fld_spec_indicident, 80) X(A, fld_exp_incident, 0)                     \
    X(A, fld_exp_maintain_old, 0) X(A, fld_selling_price, 0) X(A, fld_estate_commission, 0)                   \
    X(A, fld_sell_legal_fee, 0) X(A, fld_advertise, 0) X(T, fld_cost_other_spec, 80) X(A, fld_cost_other, 0)  \
    X(A, fld_buying_price, 0) X(A, fld_buy_legal_fee, 0) X(A, fld_tax_transfer, 0)                            \
    X(AL, fld_total_move_exp, 0) X(A, fld_reimbursement, 0) X(AL, fld_net_move_exp, 0)                        \
    X(A, fld_eligible_income, 0) X(AL, fld_allowable_move_exp, 0) X(AL, fld_unused_amt, 0)

// With net costs of 8,000 and eligible income of 5,000, the claim allows 5,000 and leaves 3,000
// unused. If the move is only 30 km closer, it allows 0 and the whole 8,000 stays unused.
class NATIONFORMS_EXPORT TaxData_T1MNew : public CTaxData_Form
{
    Q_OBJECT
public:
    // Typed by hand to match the rows of QL_T1M_FIELDS, so adding or removing a row means changing
    // it too.
    static constexpr int kFieldCount = 59;

    // Registers the fields in row order, so moving a row changes the stream order.
    TaxData_T1MNew();

    void getPageTabs(PageTabs& tabs) override;
    // Lines 3 and 19 to 24.
    long Calculate01();

    // Expands the same rows the constructor registers, so no field can be declared and left
    // unregistered.
    QL_T1M_FIELDS(QL_DECLARE_FIELD)
};
