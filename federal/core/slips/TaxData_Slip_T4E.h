#pragma once
#include "SlipForm.h"

// T4E statement of employment insurance and other benefits.
class NATIONFORMS_EXPORT TaxData_Slip_T4E : public CSlipForm
{
public:
    // Files up to this version stored no regular-benefits amount of their own.
    static constexpr unsigned kLastVersionWithoutBox15 = 66007;
    static constexpr double kDefaultRepaymentRate = 30.0;

    TaxData_Slip_T4E();
    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override;
    void GetDisplayName(CString& name) override;
    long Calculate02() override;
    void Warning(std::list<CString>& warnings) override;

    CStringField box_title{0, "", 80, 65536};
    CBoolField box_IsIndian{0, 0};
    CPercentField box_7{0.0, 7, false, 65536};
    CFloatField box_14{0.0, 14};
    CFloatField box_15{0.0, 15};
    CFloatField box_17{0.0, 17};
    CFloatField box_18{0.0, 18};
    CFloatField box_20{0.0, 20};
    CFloatField box_21{0.0, 21};
    CFloatField box_22{0.0, 22};
    CFloatField box_23{0.0, 23};
    CFloatField box_24{0.0, 24};
    CFloatField box_30{0.0, 30};
    CFloatField box_30_F23210{0.0, 0};
    CFloatField box_33{0.0, 33};
    CFloatField box_36{0.0, 36};
    CFloatField box_37{0.0, 37};

protected:
    void setInitialValues() override { box_7 = kDefaultRepaymentRate; }
};
