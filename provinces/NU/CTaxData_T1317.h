#pragma once
#include "TaxDataForm.h"

// Form T1317, the Nunavut business training tax credit: the
// training costs of a non-beneficiary and a beneficiary column, each after its
// indirect costs and assistance at its credit rate, limited by the credit
// certificate and shared by a percentage. The form has no page and no part in
// the return's calculation, checks or filing: a return file that carries one
// keeps its entries as they were.
class CTaxData_T1317 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NU_T1317;
    CTaxData_T1317();

    long Calculate() override;

    // One column: the training costs of its trainees, with the indirect costs
    // at 10 % of their base, less assistance, at the column's credit rate.
    struct Column
    {
        CFloatField directcost;
        CFloatField indirect;       // the base of the indirect costs
        CNumberField rate1{0.0, 0};  // indirect-cost rate, 10 %
        CFloatField indirectcost;
        CFloatField totalcost;
        CFloatField assist;
        CFloatField afterassist;
        CNumberField rate2{0.0, 0};  // credit rate
        CFloatField trainexp;
        CFloatField credit;

        void calculate(double creditRate);
    };

    CStringField fld_name{"", 80};
    CStringField fld_SinNum{"", 20};
    CStringField fld_Addr{"", 80};
    CStringField fld_BusiName{"", 80};
    Column m_nonBeneficiary;  // stored as fld_nonben_..., credit rate 30 %
    Column m_beneficiary;     // stored as fld_ben_..., credit rate 50 %
    // The credit.
    CFloatField fld_maxcredit;
    CFloatField fld_creditcert;  // the credit certificate: the most of the credit
    CFloatField fld_traincredit;
    CNumberField fld_share{100.0, 0};  // the percentage claimed, 0 to 100
    CFloatField fld_final;

private:
    // The column's costs under "fld_<prefix>_<name>", in their stream order.
    void addCosts(Column& column, const char* prefix);
};
