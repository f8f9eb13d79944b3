#pragma once
#include "SlipForm.h"

// T4A(OAS) statement of old age security.
class NATIONFORMS_EXPORT CSlipData_T4AOAS : public CSlipForm
{
public:
    CSlipData_T4AOAS();
    long Calculate02() override;

    CStringField box_title{0, "", 80, 65700};
    CFloatField box_18{0.0, 18};
    CFloatField box_19{0.0, 19};
    CFloatField box_20{0.0, 20};
    CFloatField box_21{0.0, 21};
    CFloatField box_22{0.0, 22};
    CFloatField box_23{0.0, 23};
};
