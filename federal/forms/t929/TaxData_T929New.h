#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// Files of these versions carry a value in each retired line's place.
constexpr unsigned kT929RetiredFrom = 65537;
constexpr unsigned kT929RetiredTo = 65730;
// The version that added the weeks of attendance.
constexpr unsigned kT929WeeksVersion = 65731;

// A retired line of T929, read from the files that carry it and dropped.
#define QL_FIELD_RETIRED(name, arg) CFloatFieldNotused name{kT929RetiredFrom, kT929RetiredTo};

// One row of Step 1: the device or service, the amount paid, the amount reimbursed.
#define QL_T929_ROW(X, n) X(T, fld_device_##n, 80) X(A, fld_amount_##n, 0) X(A, fld_reimbursed_amount_##n, 0)

#define QL_T929_FIELDS(X)                                                                                  \
    QL_T929_ROW(X, 1) QL_T929_ROW(X, 2) QL_T929_ROW(X, 3) QL_T929_ROW(X, 4) QL_T929_ROW(X, 5)              \
    QL_T929_ROW(X, 6) QL_T929_ROW(X, 7) QL_T929_ROW(X, 8) QL_T929_ROW(X, 9)                                \
    X(AL, fld_1, 1) X(AL, fld_2, 2) X(AL, fld_3, 3)                                                        \
    /* Step 2 */                                                                                          \
    X(A, fld_4, 4) X(A, fld_5, 5) X(A, fld_6, 6) X(AL, fld_7, 7) X(WEEKS, fld_8a, 0) X(AL, fld_8, 8)        \
    X(A, fld_9, 9) X(RETIRED, fld_9a, 0) X(AL, fld_10, 10) X(AL, fld_11, 11)                               \
    X(RETIRED, fld_12, 0) X(RETIRED, fld_13, 0) X(RETIRED, fld_14, 0) X(RETIRED, fld_15, 0)

// The weeks of attendance: a count, stored from its own version on.
#define QL_FIELD_WEEKS(name, arg) CNumberField name{true, 0.0, arg, false, 0, 0, kT929WeeksVersion};

// T929, the disability supports deduction (line 21500): the supports paid less
// what was reimbursed (Step 1), up to the earned income plus, for a student,
// the net income above it at $375 a week up to $15,000 (Step 2).
class NATIONFORMS_EXPORT TaxData_T929New : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T929;
    static constexpr int kRows = 9;

    TaxData_T929New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The driver sets the earned income (line 4) first.
    long Calculate01();

    QL_T929_FIELDS(QL_DECLARE_FIELD)

private:
    double totalPaid() const;
    double totalReimbursed() const;
};
