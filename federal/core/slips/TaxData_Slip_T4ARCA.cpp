#include "TaxData_Slip_T4ARCA.h"

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : CSlipForm(SLIP_T4ARCA, "T4A-RCA")
{
    addBoxes({QL_BOX(box_name), QL_BOX(box_12), QL_BOX(box_14), QL_BOX(box_16), QL_BOX(box_17),
              QL_BOX(box_18), QL_BOX(box_20), QL_BOX(box_22)});
    setTitleField(box_name, SlipRules::TitleRule::AnyText);
}
