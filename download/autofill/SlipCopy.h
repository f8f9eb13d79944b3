#pragma once
#include <QStringList>

class CTaxData_Form;
class TaxSlip;

// Copies a downloaded slip record into a new slip of the return: each kind
// has one table from its boxes and named values to the slip's fields.
namespace SlipCopy {

// Writes the kind's fields into slip, in table order, and nothing else; the
// record does not change. Does nothing when slip is null or is not a slip of
// the record's type, and for kinds that never become a return slip (T5008,
// RRSP receipt). Returns 0.
int copyToSlipData(const TaxSlip& record, CTaxData_Form* slip);

// Whether records of the slip type are copied into a return slip.
bool copiesType(int slipType);

// The persistent names of every field the table of the slip type may write.
QStringList targetFields(int slipType);

} // namespace SlipCopy
