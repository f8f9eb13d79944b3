#pragma once
#include "Fields.h"
#include "Nationforms.h"
#include <initializer_list>

// Exchange rate of 2024 for a US-dollar slip left at the neutral rate (1 or 0).
constexpr double kUsdRate2024 = 1.3698;

// Corrections that many slips apply to their own boxes.
namespace SlipRules {

// Each negative amount becomes 0, in the order given.
NATIONFORMS_EXPORT void floorAtZero(std::initializer_list<CFloatField*> amounts);
// Below low becomes low, above high becomes high.
NATIONFORMS_EXPORT void holdBetween(CFloatField& amount, double low, double high);

// The exchange rate a slip in `currency` uses: 1 for Canadian dollars or no
// currency; the 2024 US rate for a US-dollar slip left at 1 or 0; 1 for any
// other currency without a rate; otherwise the rate as entered.
NATIONFORMS_EXPORT double settledExchangeRate(const QString& currency, double rate);
// True for no currency or Canadian dollars (any case).
NATIONFORMS_EXPORT bool isCanadianCurrency(const QString& currency);

// Payer-offered dental benefits code: blank, or a first character '1' to '5'.
NATIONFORMS_EXPORT bool isDentalCodeAccepted(const CStringField& code);

// How a slip's title field names the slip in the return's tree.
enum class TitleRule {
    None,          // the base name only
    IgnoreBlank,   // the title unless it holds blanks only
    AnyText,       // the title whenever it is not empty, blanks included
};
NATIONFORMS_EXPORT void applyTitle(CString& name, const CStringField* title, TitleRule rule);

}
