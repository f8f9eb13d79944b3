#pragma once
#include "IndividualTaxData.h"
#include "ReviewValues.h"
#include "SlipTotals.h"
#include "TaxData_T1New.h"
#include "ValidationRecord.h"
#include <vector>

// What every return-level rule works on: the person, its T1, the flags, the
// record the messages go to and the slip totals computed once for the review.
namespace ReturnReview {

struct Scope
{
    IndividualTaxData& person;
    TaxData_T1New& t1;
    unsigned char flags;
    _STRUCT_FORM_VALIDATE_INFO& record;
    const STRUCT_SLIPDATA_CALCULATION& slipTotals;

    CTaxData_Form* form(int type) const { return Review::form(person, type); }
    bool has(int type) const { return Review::hasForm(person, type); }
    double t1Amount(const char* name) const { return Review::amount(&t1, name); }
    void add(const char* text) { record.insertMsg(text); }
    void add1(const char* format, const char* argument) { record.insertMsg1(format, argument); }
};

using Rule = void (*)(Scope&);
// The rules in the order their messages are reported: up to the plug-in's
// review, then the rest.
const std::vector<Rule>& firstPartRules();
const std::vector<Rule>& secondPartRules();

} // namespace ReturnReview
