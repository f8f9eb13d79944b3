#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

#define QL_T90_FIELDS(X)                                                                                   \
    /* exempt working income */                                                                           \
    X(A, fld_Box71T4, 0) X(A, fld_OtherEmpInc, 0) X(A, fld_NetSelfInc, 0) X(AF, fld_10000, 10000)           \
    /* other exempt income */                                                                             \
    X(A, fld_PensionBenefits, 0) X(A, fld_RRSP_RRIF, 0) X(A, fld_CVD19, 0) X(A, fld_OtherPension, 0)        \
    X(B, fld_7_overwrite, 0) X(A, fld_EIBenefit, 0) X(AC, fld_10019, 10019) X(A, fld_Interest, 0)           \
    X(A, fld_Rental, 0) X(A, fld_SocialAssist, 0) X(A, fld_OtherExemptInc, 0) X(AL, fld_SubTotal, 0)        \
    X(AL, fld_Rental_losses, 0) X(AL, fld_line15, 0) X(A, fld_NetSelfLoss, 0)                              \
    X(AL, fld_TotalExemptIncome, 0) X(A, fld_Deduction, 0) X(AF, fld_10026, 10026)

// T90, the income exempt from tax under the Indian Act: the exempt working
// income (line 10000) and the net exempt income (line 10026). No T1 line takes
// an amount from it; it is filed with the return and limits the tax-exempt
// amounts of Schedule 6. The calculation creates it when the slips show
// exempt income, and then the preparer cannot remove it.
class NATIONFORMS_EXPORT TaxData_T90 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T90;

    TaxData_T90();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The driver sets lines 1 and 5 and dExemptEIFromSlips first.
    long Calculate01();

    QL_T90_FIELDS(QL_DECLARE_FIELD)

    // The exempt EI and related benefits the slips report (line 9).
    double dExemptEIFromSlips = 0.0;
};
