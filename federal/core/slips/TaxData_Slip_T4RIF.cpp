#include "TaxData_Slip_T4RIF.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF() : CSlipForm(SLIP_T4RIF, "T4RIF")
{
    addBoxes({QL_BOX(box_title), QL_BOX(box_spousedeath), QL_BOX(box_deathRRIF), QL_BOX(box_16),
              QL_BOX(box_18), QL_BOX(box_20), QL_BOX(box_22), QL_BOX(box_24), QL_BOX(box_28),
              QL_BOX(box_qc_tax), QL_BOX(box_37)});
    setTitleField(box_title, SlipRules::TitleRule::AnyText);
}
