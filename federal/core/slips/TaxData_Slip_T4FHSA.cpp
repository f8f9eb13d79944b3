#include "TaxData_Slip_T4FHSA.h"

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA() : CSlipForm(SLIP_T4FHSA, "T4FHSA")
{
    addBoxes({QL_BOX(box_name), QL_BOX(box_18), QL_BOX(box_20), QL_BOX(box_22),
              QL_BOX(box_26_is_bene), QL_BOX(box_24), QL_BOX(box_26), QL_BOX(box_28),
              QL_BOX(box_30), QL_BOX(box_32), QL_BOX(box_34), QL_BOX(box_36), QL_BOX(box_38)});
    setTitleField(box_name, SlipRules::TitleRule::IgnoreBlank);
}
