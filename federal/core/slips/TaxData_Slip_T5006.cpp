#include "TaxData_Slip_T5006.h"

TaxData_Slip_T5006::TaxData_Slip_T5006() : CSlipForm(SLIP_T5006, "T5006")
{
    addBoxes({QL_BOX(box_name), QL_BOX(box_2), QL_BOX(box_3), QL_BOX(box_4), QL_BOX(box_7),
              QL_BOX(box_8), QL_BOX(box_8_assis), QL_BOX(box_9), QL_BOX(box_10),
              QL_BOX(box_10_assis), QL_BOX(box_11)});
    setTitleField(box_name, SlipRules::TitleRule::AnyText);
}

long TaxData_Slip_T5006::Calculate02()
{
    // Assistance cannot exceed what it helped to pay.
    box_8_assis.capAt(box_8.value());
    box_10_assis.capAt(box_10.value());
    return 0;
}
