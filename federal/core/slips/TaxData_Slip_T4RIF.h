#pragma once
#include "SlipForm.h"

// T4RIF statement of income from a RRIF; its boxes are used as entered.
class NATIONFORMS_EXPORT TaxData_Slip_T4RIF : public CSlipForm
{
public:
    TaxData_Slip_T4RIF();

    CStringField box_title{0, "", 80, 65536};
    CBoolField box_spousedeath{0, 0};
    CBoolField box_deathRRIF{0, 0};
    CFloatField box_16{0.0, 16};
    CFloatField box_18{0.0, 18};
    CFloatField box_20{0.0, 20};
    CFloatField box_22{0.0, 22};
    CFloatField box_24{0.0, 24};
    CFloatField box_28{0.0, 28};
    CFloatField box_qc_tax{0.0, 0};
    CFloatField box_37{0.0, 37};
};
