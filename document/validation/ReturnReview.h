#pragma once
#include "ValidationRecord.h"

class IndividualTaxData;
class TaxData_T1New;

// The return-level and couple rules of the review, each appending its message
// when it fires. Bit 0 of flags: electronic filing.
namespace ReturnReview {

constexpr unsigned char kEFile = 1;

// The rules on the return as a whole, the province plug-in's among them.
void reviewReturnLevel(IndividualTaxData& person, unsigned char flags, _STRUCT_FORM_VALIDATE_INFO& record);
// The checks between the person under review and the partner, then the plug-in's.
void reviewCouple(IndividualTaxData& own, IndividualTaxData& partner, std::list<CString>& messages);

// A new immigrant: immigrated in the year, on a day other than 1 January.
bool isNewImmigrant(const TaxData_T1New& t1);

} // namespace ReturnReview
