#pragma once
#include "SlipForm.h"

// T5007 statement of benefits (workers' compensation, social assistance).
class NATIONFORMS_EXPORT CSlipData_T5007 : public CSlipForm
{
public:
    CSlipData_T5007();
    long Calculate02() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    CStringField box_title{0, "", 80, 65700};
    CIntField prov{0, 0, 0, 0, 65700};
    CBoolField fld_bIsIndian{0, 0, 0, 0, 65986};
    CFloatField box_10{0.0, 10};
    CFloatField box_11{0.0, 11};
    CFloatField box_14{0.0, 14, false, 65694, 0};
};
