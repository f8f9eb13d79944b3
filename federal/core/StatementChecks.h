#pragma once
#include "CString.h"
#include "Fields.h"
#include "Nationforms.h"
#include <initializer_list>
#include <list>
#include <vector>

// Checks that the self-employment statements (business, rental and the like)
// make alike before filing. Each appends its messages in the form's order.
namespace StatementChecks {
// A partner's or co-owner's row as the checks read it.
struct Partner
{
    const CStringField& firstName;
    const CStringField& lastName;
    const CFloatField& percent;
};

// The characters the filing cannot carry in names and addresses.
constexpr const char* kInvalidCharacters = "|@%^:;\"?~";

// The business, tax shelter and partnership numbers, each checked when entered.
NATIONFORMS_EXPORT void identificationNumbers(const CStringField& businessNumber, const CStringField& taxShelter,
                                              const CStringField& partnership, std::list<CString>& messages);
// A fiscal period of this year's statement: it starts this year or last year,
// ends this year after it starts and spans at most twelve months.
NATIONFORMS_EXPORT bool validPeriod(const CDateField& begin, const CDateField& end);
// Whether any of the texts holds one of the invalid characters.
NATIONFORMS_EXPORT bool holdsInvalidCharacters(std::initializer_list<const CStringField*> texts);
NATIONFORMS_EXPORT bool partnerNamesInvalid(const std::vector<Partner>& partners);
// The shares: together at most 100 %, none of a named partner's or the
// owner's zero, and each partner with a share named (a last name or business
// name), in at most 30 characters unless the form's names are not limited.
NATIONFORMS_EXPORT void partnerShares(double ownPercent, const std::vector<Partner>& partners,
                                      std::list<CString>& messages, bool limitNameLength = true);
} // namespace StatementChecks
