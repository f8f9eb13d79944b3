#include "CSlipData_T4AOAS.h"

CSlipData_T4AOAS::CSlipData_T4AOAS() : CSlipForm(SLIP_T4AOAS, "T4A(OAS)")
{
    addBoxes({QL_BOX(box_title), QL_BOX(box_18), QL_BOX(box_19), QL_BOX(box_20), QL_BOX(box_21),
              QL_BOX(box_22), QL_BOX(box_23)});
    setTitleField(box_title, SlipRules::TitleRule::AnyText);
}

long CSlipData_T4AOAS::Calculate02()
{
    SlipRules::floorAtZero({&box_18, &box_19, &box_20, &box_21, &box_22, &box_23});
    return 0;
}
