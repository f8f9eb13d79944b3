#pragma once
#include "DlgValidationMsgs.h"
#include <list>

class CFamilyTaxData;
class CTaxData_Form;

// The return view's calls into the document's calculation and review.
namespace ReturnCalc {

// Registers each person's NETFILE access code with the log masking, so that no
// log shows it in clear.
void maskAccessCodes(const CFamilyTaxData& family);

// The family calculation (the access codes masked first) for one changed object (kind -1 and null: all);
// non-zero when forms were added or removed.
int calculate(CFamilyTaxData& family, int kind, CTaxData_Form* changed);

// Reviews one person (spouse side or primary) into groups; the person's name
// goes to personName. Returns the number of messages found.
int validatePerson(CFamilyTaxData& family, unsigned char flags, bool spouse, bool withCouple,
                   std::list<ValidationGroup>& groups, QString& personName);

} // namespace ReturnCalc
