#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// The Schedule 8 of earlier years: kept so that a return that
// holds one opens and saves with it; nothing calculates, checks or files it.
class NATIONFORMS_EXPORT TaxData_Sch8 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch8();

    CBoolField fld_HasPlacementAgencyIncome{0, 0, 0, 0, 65856};
    CFloatField fld_PensionSelfInc{0.0, 0};
    CFloatField fld_ws_1{true, 0.0, 0, false, 0, 0, 65966};
    CFloatField fld_ws_1_adj{true, 0.0, 0, false, 0, 0, 65966};
    CFloatField fld_2{0.0, 2};
    CFloatField fld_3{true, 0.0, 3, true, 0, 0, 65536};
    CFloatField fld_4{0.0, 4};
    CFloatField fld_5{true, 0.0, 5, true, 0, 0, 65536};
    CFloatField fld_6{0.0, 6};
    CFloatField fld_7{true, 0.0, 7, true, 0, 0, 65536};
    CFloatField fld_8{true, 0.0, 8, true, 0, 0, 65536};
    CFloatField fld_9_a{0.0, 0};
    CFloatField fld_9{true, 0.0, 9, true, 0, 0, 65536};
    CFloatField fld_10{true, 0.0, 10, true, 0, 0, 65536};
    CFloatField fld_11{true, 0.0, 11, true, 0, 0, 65536};
    CFloatField fld_qc_1{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_2{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_3{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_4{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_5{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_6{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_7{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_8_a{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_8{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_9{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_10_a{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_qc_10{true, 0.0, 0, false, 0, 0, 65715};
    CFloatField fld_371{true, 0.0, 371, false, 0, 1, 65990};
    CFloatField fld_373{true, 0.0, 373, false, 0, 1, 65990};
    CIntField fld_iCPT30Filed{0, -1, 0, 0, 66004};
    CFloatField fld_CPT30_Month{true, 0.0, 0, false, 0, 0, 66004};
    CFloatField fld_CPT30_Month2{true, 0.0, 0, false, 0, 0, 66021};
    CFloatField fld_372{true, 0.0, 372, false, 0, 1, 66002};
    CFloatField fld_374{true, 0.0, 374, false, 0, 1, 66016};
};
