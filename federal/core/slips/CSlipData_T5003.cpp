#include "CSlipData_T5003.h"

CSlipData_T5003::CSlipData_T5003() : CSlipForm(SLIP_T5003, "T5003")
{
    addBoxes({QL_BOX(box_title), QL_BOX(box_3), QL_BOX(box_4), QL_BOX(box_5), QL_BOX(box_6),
              QL_BOX(box_7), QL_BOX(box_8), QL_BOX(box_9), QL_BOX(box_10), QL_BOX(box_11),
              QL_BOX(box_13), QL_BOX(box_14)});
    setTitleField(box_title, SlipRules::TitleRule::AnyText);
}
