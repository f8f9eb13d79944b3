#pragma once
#include "CString.h"
#include <list>

class CTaxData_Form;

// The plumbing of a plug-in's return checks: what counts as zero, claims that
// must be made on a federal and a provincial line together, and schedules that
// must come in pairs. The province lists its checks as data and runs them here.
namespace ProvChecks {

// Amounts below this in size are zero.
constexpr double kMargin = 0.009;
inline bool isZero(double amount) { return amount < kMargin && amount > -kMargin; }
inline bool nonZero(double amount) { return !isZero(amount); }
// `a` exceeds `b` by the margin or more.
inline bool exceeds(double a, double b) { return a - b >= kMargin; }

// A federal line and a provincial line that must be claimed together.
struct PairedClaim
{
    const char* federalField;  // persistent name on the T1
    int provincialForm;        // the province's form type
    const char* provincialField;
    const char* message;
};

// Appends a claim's message when exactly one of its two lines is non-zero. A
// provincial form the return does not hold counts as zero.
void checkPairedClaim(std::list<CString>& messages, const CTaxData_Form& t1, const CTaxData_Form* provincial,
                      const PairedClaim& claim);

// The value of a form's amount by persistent name; 0 for a missing form or field.
double amountOf(const CTaxData_Form* form, const char* field);

// A message from a printf-style text.
CString format(const char* text, const QString& a);
CString format(const char* text, const QString& a, const QString& b);

} // namespace ProvChecks
