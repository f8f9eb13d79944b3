#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

#define QL_T1223_FIELDS(X)                                                                                 \
    /* Part A: the employee, copied from the T1 at each calculation */                                    \
    X(T, fld_lastname, 80) X(T, fld_firstname, 80) X(T, fld_taxyear, 4) X(T, fld_SIN, 20)                  \
    X(T, fld_homeaddr, 120) X(T, fld_addrclaimed, 120)                                                     \
    /* Part B: the employer's answers */                                                                  \
    X(B, fld_member_clergy, 0) X(T, fld_clergytitle, 80) X(B, fld_minister, 0) X(T, fld_minister_duty1, 120) \
    X(T, fld_minister_duty2, 120) X(B, fld_member_RelOrder, 0) X(T, fld_name_order, 120)                    \
    X(I, fld_fulltime_byorder, 0) X(I, fld_outsideactivity, 0) X(T, fld_restriction, 120)                   \
    X(T, fld_admit_order_1, 120) X(T, fld_admit_order_2, 120) X(T, fld_admit_order_3, 120)                  \
    X(I, fld_writtenstandard, 0) X(I, fld_standardexclusive, 0) X(B, fld_incharge_diocese, 0)              \
    X(B, fld_minister_diocese, 0) X(B, fld_engage_exclusive, 0) X(T, fld_engage_exclusive_line1, 120)       \
    X(T, fld_engage_exclusive_line2, 120) X(T, fld_titleduty_1, 120) X(T, fld_titleduty_2, 120)             \
    X(T, fld_titleduty_3, 120) X(I, fld_free_accommodation, 0)                                             \
    /* the employer's certification */                                                                    \
    X(T, fld_employer, 80) X(T, fld_auth_person, 120) X(D, fld_certdate, 0) X(T, fld_telephone, 20)         \
    /* Part C: the employee's calculation */                                                              \
    X(I, fld_iMethodAorB, 0) X(N, fld_month_B, 0) X(A, fld_income, 0) X(AL, fld_income_1third, 0)           \
    X(N, fld_month_qualified, 0) X(AL, fld_line4, 0) X(AL, fld_line5, 0) X(A, fld_actualrent, 0)            \
    X(A, fld_claimedbyyou, 0) X(AL, fld_line8, 0) X(AL, fld_line9, 0) X(AL, fld_line11, 0)

// T1223, the clergy residence deduction (line 23100): the employee (Part A),
// the employer's answers and certification (Part B) and the employee's
// calculation by the method chosen (Part C). The form files no line of its
// own; the T1 files line 23100.
class NATIONFORMS_EXPORT CTaxData_T1223 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T1223;
    // Part C's methods (fld_iMethodAorB).
    enum Method { kNotChosen = -1, kBoth = 0, kProvided = 1, kOwnedOrRented = 2 };

    CTaxData_T1223();
    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    // The driver sets dT4Box30Total and Part A first, and takes dClergyDeduction.
    long Calculate01();

    QL_T1223_FIELDS(QL_DECLARE_FIELD)

    // The taxable housing benefit of the T4 slips (box 30).
    double dT4Box30Total = 0.0;
    double dClergyDeduction = 0.0;
};
