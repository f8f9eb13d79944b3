#pragma once
#include "CompanionFields.h"
#include "Nationforms.h"
#include "TaxDataForm.h"

// The request for a loss carry-back (T1-A), in stream order (86 fields): the
// identification, the income and loss rows of Part 2 (totals A and B), lines
// C to M, the farming or fishing loss (N, O), the restricted farm loss (P, Q),
// the net capital loss (R to V), the listed personal property loss (W, X) and
// the certification; the claims are the fifteen filed lines 66250 to 66500.
#define QL_T1A_FIELDS(X)                                                                                      \
    X(T, fld_fullname, 256) X(T, fld_SIN, 20) X(T, fld_address, 160) X(T, fld_City, 80) X(I0, fld_Prov, 0)    \
    X(T, fld_PostalCode, 10)                                                                                  \
    X(A, fld_income_1, 0) X(A, fld_loss_1, 0) X(A, fld_income_2, 0) X(A, fld_loss_2, 0)                       \
    X(A, fld_income_3, 0) X(A, fld_loss_3, 0) X(A, fld_income_4, 0) X(A, fld_loss_4, 0)                       \
    X(A, fld_income_5, 0) X(A, fld_loss_5, 0) X(A, fld_income_6, 0) X(A, fld_loss_6, 0)                       \
    X(A, fld_income_7, 0) X(A, fld_loss_7, 0) X(A, fld_income_8, 0) X(A, fld_loss_8, 0)                       \
    X(A, fld_income_14300, 0) X(A, fld_loss_14300, 0) X(A, fld_income_12700, 0) X(A, fld_loss_12701, 0)      \
    X(A, fld_income_14700, 0) X(A, fld_loss_25300, 0) X(A, fld_loss_25395, 0) X(A, fld_loss_25400, 0)        \
    X(A, fld_loss_14, 0) X(A, fld_loss_fromF244, 0) X(A, fld_loss_16, 0) X(A, fld_loss_17, 0)                 \
    X(A, fld_loss_18, 0) X(A, fld_income_other, 0)                                                            \
    X(AL, fld_TotalInc, 0) X(AL, fld_NonCapLoss, 0) X(AL, fld_NonCapLoss_1, 0) X(AL, fld_TotalInc_1, 0)       \
    X(B, fld_a1_overwrite, 0) X(A, fld_a1, 0) X(AL, fld_c, 0) X(AL, fld_d, 0) X(A, fld_h1, 0) X(A, fld_h2, 0) \
    X(AL, fld_h, 0) X(A, fld_e, 0) X(AL, fld_f, 0)                                                            \
    X(AC, fld_6625, 66250) X(AC, fld_6626, 66260) X(AC, fld_6627, 66270) X(AL, fld_g, 0)                      \
    X(AL, fld_NonCapLossEnd, 0) X(A, fld_i, 0)                                                                \
    X(AC, fld_6630, 66300) X(AC, fld_6631, 66310) X(AC, fld_6632, 66320) X(AL, fld_j, 0) X(AL, fld_j1, 0)     \
    X(A, fld_area5_1, 0) X(AC, fld_6648, 66480) X(AC, fld_6649, 66490) X(AC, fld_6650, 66500)                 \
    X(AL, fld_area5_2, 0) X(AL, fld_area5_3, 0)                                                               \
    X(A, fld_CapLossAvail, 0) X(N, fld_amt_s_inclusion_rate, 0) X(N, fld_amt_s, 0)                            \
    X(A, fld_CapLossAvailAdj, 0) X(AC, fld_66360, 66360) X(AC, fld_66370, 66370) X(AC, fld_66380, 66380)      \
    X(AL, fld_o, 0) X(AL, fld_CapLossFrwd, 0) X(AL, fld_NetCapLossFrwd, 0)                                    \
    X(A, fld_area4_1, 0) X(AC, fld_6642, 66420) X(AC, fld_6643, 66430) X(AC, fld_6644, 66440)                 \
    X(AL, fld_area4_2, 0) X(AL, fld_area4_3, 0)                                                               \
    X(T, fld_FirstName, 80) X(T, fld_LastName, 80) X(T, fld_phone, 20) X(D, fld_6655, 66550)

class NATIONFORMS_EXPORT TaxData_T1ANew : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kFieldCount = 86;
    static constexpr double kDefaultInclusionRate = 50.0;  // percent, the tax year's

    TaxData_T1ANew();

    void getPageTabs(PageTabs& tabs) override;
    // A claim below 0, or claims above what the part makes available.
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    // The fifteen claims, whatever the flags.
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // A to X from the rows and the claims.
    long Calculate01();
    // An income-or-loss row from its amount on the return: income when above 0, else loss.
    static void setRow(CFloatField& income, CFloatField& loss, double amount);

    QL_T1A_FIELDS(QL_DECLARE_FIELD)
};
