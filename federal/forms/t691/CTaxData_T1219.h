#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// T1219's record, in stream order: each jurisdiction's amount and its product
// with the jurisdiction's rate; five of them as the difference of two amounts
// with the rate kept in the record.
#define QL_T1219_FIELDS(X)                                                                                      \
    X(A, fld_nl_1, 0) X(A, fld_nl_a, 0) X(A, fld_pe_1, 0) X(A, fld_pe_b, 0) X(A, fld_ns_1, 0) X(A, fld_ns_c, 0) \
    X(A, fld_nb_1, 0) X(A, fld_nb_2, 0) X(A, fld_nb_3, 0) X(N, fld_nb_4, 0) X(A, fld_nb_d, 0)                 \
    X(A, fld_on_1, 0) X(A, fld_on_e, 0)                                                                       \
    X(A, fld_mb_1, 0) X(A, fld_mb_2, 0) X(A, fld_mb_3, 0) X(N, fld_mb_4, 0) X(A, fld_mb_f, 0)                 \
    X(A, fld_sk_1, 0) X(A, fld_sk_2, 0) X(A, fld_sk_3, 0) X(N, fld_sk_4, 0) X(A, fld_sk_g, 0)                 \
    X(A, fld_ab_1, 0) X(A, fld_ab_2, 0) X(A, fld_ab_3, 0) X(N, fld_ab_4, 0) X(A, fld_ab_h, 0)                 \
    X(A, fld_bc_1, 0) X(A, fld_bc_2, 0) X(A, fld_bc_3, 0) X(N, fld_bc_4, 0) X(A, fld_bc_i, 0)                 \
    X(A, fld_yk_1, 0) X(A, fld_yk_j, 0) X(A, fld_nt_1, 0) X(A, fld_nt_k, 0) X(A, fld_nu_1, 0) X(A, fld_nu_l, 0)

// T1219, provincial and territorial alternative minimum tax. The return keeps
// it as it was entered and hands it to the provinces' tax steps; the provinces
// work out their minimum tax from T691 instead, so nothing calculates it.
class NATIONFORMS_EXPORT CTaxData_T1219 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1219();
    // Each jurisdiction's line; no floors.
    long Calculate01();

    QL_T1219_FIELDS(QL_DECLARE_FIELD)
};
