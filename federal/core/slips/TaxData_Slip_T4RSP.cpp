#include "TaxData_Slip_T4RSP.h"

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : CSlipForm(SLIP_T4RSP, "T4RSP")
{
    addBoxes({QL_BOX(box_title), QL_BOX(box_bSpouseDeath), QL_BOX(box_bSpouseRRSP),
              QL_BOX(box_16), QL_BOX(box_18), QL_BOX(box_20), QL_BOX(box_22), QL_BOX(box_24),
              QL_BOX(box_25), QL_BOX(box_26), QL_BOX(box_27), QL_BOX(box_28), QL_BOX(box_30),
              QL_BOX(box_34), QL_BOX(box_37), QL_BOX(box_40)});
    setTitleField(box_title, SlipRules::TitleRule::AnyText);
}
