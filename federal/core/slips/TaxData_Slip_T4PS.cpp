#include "TaxData_Slip_T4PS.h"

TaxData_Slip_T4PS::TaxData_Slip_T4PS() : CSlipForm(SLIP_T4PS, "T4PS")
{
    addBoxes({QL_BOX(box_name), QL_BOX(box_24), QL_BOX(box_25), QL_BOX(box_26), QL_BOX(box_30),
              QL_BOX(box_31), QL_BOX(box_32), QL_BOX(box_ws_bBox34Prd1), QL_BOX(box_34),
              QL_BOX(box_35), QL_BOX(box_36), QL_BOX(box_37), QL_BOX(box_38), QL_BOX(box_39),
              QL_BOX(box_41)});
    setTitleField(box_name, SlipRules::TitleRule::AnyText);
}
