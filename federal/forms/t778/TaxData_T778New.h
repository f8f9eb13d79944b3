#pragma once
#include "DataWST778EarnedIncome.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"
#include <array>

struct _OneDependantInfoStru;

// Part A, the list of eligible children, row n: the dependant chosen (its
// record number) and the name, birth date and status the calculation copies
// from that dependant.
#define QL_T778_CHILD_ROW(X, n)                                                                            \
    X(I0, fld_idxFullInfoDep_##n, 0) X(T, fld_fullname_##n, 170) X(D, fld_kid_bdate_##n, 0)                \
    X(B, fld_kid_disabled_##n, 0) X(B, fld_kid_infirm_##n, 0)
// Part A, the payments, row n: the child paid for (its record number), its
// names as copied, the amount, who was paid (a name and SIN) and the weeks of
// boarding school or overnight camp.
#define QL_T778_EXPENSE_ROW(X, n)                                                                          \
    X(I0, fld_idxDep_##n, 0) X(T, fld_kid_fn_##n, 80) X(T, fld_kid_ln_##n, 80) X(A, fld_kid_exp_##n, 0)    \
    X(TS, fld_kid_org_##n, 80) X(N, fld_kid_weeks_##n, 0)

// The fields in stream order up to the earned income, after which the form's
// worksheet is registered, and the fields after it.
#define QL_T778_FIELDS_TO_EARNED_INCOME(X)                                                                 \
    QL_T778_CHILD_ROW(X, 1) QL_T778_CHILD_ROW(X, 2) QL_T778_CHILD_ROW(X, 3) QL_T778_CHILD_ROW(X, 4)        \
    QL_T778_CHILD_ROW(X, 5) QL_T778_CHILD_ROW(X, 6) QL_T778_CHILD_ROW(X, 7) QL_T778_CHILD_ROW(X, 8)        \
    QL_T778_EXPENSE_ROW(X, 1) QL_T778_EXPENSE_ROW(X, 2) QL_T778_EXPENSE_ROW(X, 3) QL_T778_EXPENSE_ROW(X, 4) \
    QL_T778_EXPENSE_ROW(X, 5) QL_T778_EXPENSE_ROW(X, 6) QL_T778_EXPENSE_ROW(X, 7) QL_T778_EXPENSE_ROW(X, 8) \
    X(AF, fld_67950, 67950) X(AC, fld_6794, 67954) X(B, fld_overwrite_6794, 0)                             \
    /* Part B: the basic limit */                                                                         \
    X(B, fld_1_overwrite, 0) X(N, fld_1_a, 0) X(AL, fld_1, 1)                                              \
    X(B, fld_2_overwrite, 0) X(N, fld_2_a, 0) X(AF, fld_67960, 67960)                                      \
    X(B, fld_3_overwrite, 0) X(N, fld_3_a, 0) X(AL, fld_3, 3) X(AL, fld_4, 4)                              \
    X(A, fld_kid_exptotal_1, 0) X(A, fld_6_a, 0)
#define QL_T778_FIELDS_FROM_LINE_6(X)                                                                      \
    X(AL, fld_6, 6) X(AL, fld_7, 7) X(B, fld_bIsHigherIncome, 0) X(B, fld_bOnlySupportPerson, 0)           \
    X(A, fld_8, 8) X(AL, fld_9, 9)                                                                         \
    /* Part C: the person with the higher net income */                                                   \
    X(T, fld_name_lowincome, 40) X(T, fld_sin_lowincome, 12) X(A, fld_net_lowincome, 0)                    \
    X(B, fld_Is_A, 0) X(B, fld_Is_B, 0) X(B, fld_Is_C, 0) X(B, fld_Is_D, 0) X(B, fld_Is_E, 0)              \
    X(B, fld_Is_F, 0) X(A, fld_4_1, 0) X(AL, fld_10, 10) X(AL, fld_12, 12) X(N, fld_week1, 0)              \
    X(AL, fld_11, 11) X(N, fld_month1, 0) X(AF, fld_67980, 67980) X(AL, fld_14, 14)                        \
    /* Part D: an educational program */                                                                  \
    X(AL, fld_15, 15) X(AL, fld_16, 16) X(N, fld_week2, 0) X(AL, fld_17, 17) X(N, fld_month2, 0)           \
    X(AF, fld_67990, 67990) X(AL, fld_19, 19) X(AL, fld_20, 20) X(AL, fld_21, 21) X(A, fld_21_a, 0)        \
    X(AL, fld_22, 22) X(AL, fld_23, 23) X(AL, fld_24, 24) X(AL, fld_result, 0)

// T778, the child care expenses deduction (line 21400): the children and the
// payments (Part A), the basic limit against the expenses and two thirds of the
// earned income (Part B), the limit of the person with the higher net income
// (Part C) and the amount for an educational program (Part D).
//
// Dependant indexes are record numbers of the return's dependants, from 1; 0
// names none. Both spouses' forms read the one list of the return.
class NATIONFORMS_EXPORT TaxData_T778New : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T778;
    static constexpr int kRows = 8;

    TaxData_T778New();
    void getPageTabs(PageTabs& tabs) override;
    // Its page lists the return's dependants.
    QString pageLayoutKey() const override { return dependantsListKey(); }
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The driver sets fld_21_a and the worksheet's earned income first.
    long Calculate01();
    void SyncDependantInfo();
    void GetChildCareLimit();
    void SortChildCareExpense(int dependant, double amount);
    long CalculateByWorkSheet();
    // Takes the other spouse's children and payments (Part A's rows).
    long SyncWithSpouseT778(TaxData_T778New* other);

    struct ChildRow
    {
        CIntField& dependant;
        CStringField& name;
        CDateField& birthDate;
        CBoolField& disabled;
        CBoolField& infirm;
    };
    struct ExpenseRow
    {
        CIntField& dependant;
        CStringField& firstName;
        CStringField& lastName;
        CFloatField& amount;
        CStringField& payee;
        CFloatField& weeks;
    };
    // Rows 1 to kRows.
    ChildRow child(int row);
    ExpenseRow expense(int row);

    QL_T778_FIELDS_TO_EARNED_INCOME(QL_DECLARE_FIELD)
    DataWST778EarnedIncome m_wsEarnedIncome;
    QL_T778_FIELDS_FROM_LINE_6(QL_DECLARE_FIELD)

    // The expenses by category of child, from the last calculation (filed).
    double dExpUnder7 = 0.0;
    double dExpDisabled = 0.0;
    double dExp7To16OrInfirm = 0.0;

private:
    // The dependant of a record number; null for none or one out of range.
    const _OneDependantInfoStru* dependantOf(int number) const;
};
