#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// One slip row of Part I: identification, CEE and CDE renounced and their
// assistance, and the expenses qualifying for the METC and the CMETC.
#define QL_T1229_SLIP_ROW(X, n)                                                                           \
    X(T, fld_id_##n, 40) X(A, fld_cee_renun_##n, 0) X(A, fld_cee_assis_##n, 0) X(A, fld_cde_renun_##n, 0)   \
    X(A, fld_cde_assis_##n, 0) X(A, fld_exp_itc_##n, 0) X(A, fld_exp_cmetc_itc_##n, 0)

// T1229, the statement of exploration and development expenses and depletion
// allowance: the slips of renounced expenses (Part I), the three resource pools
// CCEE, CCDE and CCOGPE with the accelerated investment incentive (Part II),
// the claim of line 22400 (Part III), the expenditures for the investment tax
// credit of T2038 (Part IV) and the depletion of line 23200 (Part V).
//
// Kinds: A an entry (or a line the calculation fills, shown read-only), AL a
// total, AG an entry stored from a later file version, T a text, B a check box.
#define QL_T1229_FIELDS(X)                                                                                \
    QL_T1229_SLIP_ROW(X, 1) QL_T1229_SLIP_ROW(X, 2) QL_T1229_SLIP_ROW(X, 3)                               \
    X(AL, fld_cee_renun_4, 0) X(AL, fld_cee_assis_4, 0) X(AL, fld_cde_renun_4, 0) X(AL, fld_cde_assis_4, 0) \
    X(AL, fld_exp_itc_4, 0) X(AL, fld_exp_cmetc_itc_4, 0)                                                 \
    X(A, fld_portion_reduction_cce, 0) X(A, fld_portion_reduction_cde, 0)                                 \
    /* Part II: line 1, the additions and line 2 */                                                      \
    X(A, fld_ccee_line_1, 0) X(A, fld_ccde_line_1, 0) X(A, fld_ccogpe_line_1, 0)                          \
    X(A, fld_ccee_line_2, 0) X(A, fld_ccde_line_2, 0)                                                     \
    X(A, fld_ccee_line_3, 0) X(A, fld_ccde_line_3, 0) X(A, fld_ccogpe_line_3, 0) X(T, fld_line_4_spec, 80)  \
    X(A, fld_ccee_line_4, 0) X(A, fld_ccde_line_4, 0) X(A, fld_ccogpe_line_4, 0)                          \
    X(A, fld_ccee_line_5, 0) X(A, fld_ccde_line_5, 0) X(A, fld_ccogpe_line_5, 0)                          \
    /* the deductions and line 3 */                                                                      \
    X(A, fld_ccee_line_6, 0) X(A, fld_ccde_line_6, 0) X(A, fld_ccee_line_7, 0) X(A, fld_ccee_line_8, 0)    \
    X(A, fld_ccee_line_9, 0) X(A, fld_ccde_line_9, 0) X(A, fld_ccogpe_line_9, 0) X(T, fld_line_10_spec, 80) \
    X(A, fld_ccee_line_10, 0) X(A, fld_ccde_line_10, 0) X(A, fld_ccogpe_line_10, 0)                       \
    X(A, fld_ccee_line_11, 0) X(A, fld_ccde_line_11, 0) X(A, fld_ccogpe_line_11, 0)                       \
    /* line A, line 4 (the maximum) and line B (the claim) */                                            \
    X(A, fld_ccee_line_12, 0) X(A, fld_ccde_line_12, 0) X(A, fld_ccogpe_line_12, 0)                       \
    X(A, fld_ccee_line_13, 0) X(A, fld_ccde_line_13, 0) X(A, fld_ccogpe_line_13, 0)                       \
    X(A, fld_ccee_line_14, 0) X(A, fld_ccde_line_14, 0) X(A, fld_ccogpe_line_14, 0)                       \
    /* the accelerated investment incentive, lines C to H */                                             \
    X(A, fld_cde_after20181120, 0) X(A, fld_cde_other, 0) X(A, fld_cogpe_other, 0)                        \
    X(AL, fld_cde_linec_total, 0) X(AL, fld_cogpe_linec_total, 0) X(A, fld_cde_2017, 0)                   \
    X(A, fld_cogpe_2017, 0) X(A, fld_cde_cur, 0) X(A, fld_cogpe_cur, 0) X(AL, fld_cde_total_redu, 0)      \
    X(AL, fld_cogpe_total_redu, 0) X(A, fld_cde_total_add, 0) X(A, fld_cogpe_total_add, 0)                \
    X(A, fld_cde_acc_linec, 0) X(A, fld_cogpe_acc_linec, 0) X(AL, fld_cde_add_other, 0)                   \
    X(AL, fld_cogpe_add_other, 0) X(A, fld_cde_lineF, 0) X(A, fld_cogpe_lineF, 0) X(A, fld_cde_bal, 0)    \
    X(A, fld_cogpe_bal, 0) X(A, fld_cde_max, 0) X(A, fld_cogpe_max, 0) X(A, fld_cde_claimed, 0)           \
    X(A, fld_cogpe_claimed, 0)                                                                            \
    X(AL, fld_ccee_bal_end, 0) X(AL, fld_ccde_bal_end, 0) X(AL, fld_ccogpe_bal_end, 0)                    \
    /* Part III (line 22400), Part IV (T2038) and Part V (line 23200) */                                 \
    X(A, fld_part3_1, 0) X(A, fld_part3_2, 0) X(AG, fld_other_expense, 65987) X(AL, fld_part3_4, 0)       \
    X(B, fld_F224_supportfield, 0) X(A, fld_F224_6765, 0) X(A, fld_F224_6786, 0) X(A, fld_part4_1, 0)     \
    X(A, fld_part4_cmetc_1, 0) X(A, fld_part4_2, 0) X(A, fld_part4_cmetc_2, 0) X(AL, fld_part4_3, 0)      \
    X(AL, fld_part4_cmetc_3, 0) X(A, fld_part5_1, 0)

class NATIONFORMS_EXPORT CTaxData_T1229 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T1229;

    CTaxData_T1229();
    void getPageTabs(PageTabs& tabs) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    long Calculate01();

    QL_T1229_FIELDS(QL_DECLARE_FIELD)
};
