#pragma once
#include "FederalFigures.h"
#include "Fields.h"
#include "Money.h"
#include <QString>
#include <algorithm>
#include <list>

// The elections Schedule 8 and RC381 ask alike, under the same field names:
// the CPT30 answer (fld_iCPT30Filed, with the months fld_CPT30_Month of a stop
// and fld_CPT30_Month2 of a revocation) and the self-employment election to
// stop and its revocation (boxes 50372 and 50374: fld_372 and fld_374, with
// the answer fld_iSch8Filed on earlier years' elections). Each form names its
// answers kCpt30Stopped, kCpt30Revoked, kCpt30StoppedBefore and kElectionInEffect.
namespace CppElections {

// What the return asks of the person this year.
struct Asked
{
    bool cpt30Answer;  // the CPT30 question
    bool box372;       // the election to stop
    bool box374;       // its revocation
};

// A month box holds 0 to 12; a negative entry (or one that is no number) is 0.
inline void clampMonth(CNumberField& month)
{
    if (!(month.value() >= 0.0))
        month = 0.0;
    else if (month.value() > FederalFigures::CppEi::kMonths)
        month = FederalFigures::CppEi::kMonths;
}

// A month box that names a month.
inline bool holdsMonth(double month) { return IsPositiveAmount(month); }

// A month box as filed: two digits ("03").
inline CString monthText(double month)
{
    return QString::asprintf("%02d", int(month + 0.1));
}

// Every month box within the year; what the return does not ask is cleared.
template <class Form> void clearUnasked(Form& f, const Asked& asked)
{
    for (CNumberField* month : {&f.fld_CPT30_Month, &f.fld_CPT30_Month2, &f.fld_372, &f.fld_374})
        clampMonth(*month);
    if (!asked.cpt30Answer) {
        f.fld_iCPT30Filed = -1;
        f.fld_CPT30_Month = 0.0;
        f.fld_CPT30_Month2 = 0.0;
    }
    if (!asked.box372) {
        f.fld_372 = 0.0;
        if (!asked.box374)
            f.fld_iSch8Filed = -1;
    }
    if (!asked.box374)
        f.fld_374 = 0.0;
}

// The months of contributions on employment as the CPT30 answer leaves them:
// a stop ends them before its month, a revocation starts them at its month.
template <class Form> int monthsAfterCpt30(const Form& f, const Asked& asked, int months)
{
    if (!asked.cpt30Answer)
        return months;
    if (f.fld_iCPT30Filed == Form::kCpt30Stopped && IsPositiveAmount(f.fld_CPT30_Month)
        && months > f.fld_CPT30_Month.value() - 1)
        return int(f.fld_CPT30_Month.value() - 1);
    if (f.fld_iCPT30Filed == Form::kCpt30Revoked && IsPositiveAmount(f.fld_CPT30_Month2)
        && months > 13 - f.fld_CPT30_Month2)
        return int(13 - f.fld_CPT30_Month2);
    if (f.fld_iCPT30Filed == Form::kCpt30StoppedBefore)
        return 0;
    return months;
}

// Months of contributions on self-employment earnings: an election stops them
// from its month on; a revocation restarts them, but never past the month the
// person turned 70 or died.
template <class Form> int selfEmploymentMonths(const Form& f, const Asked& asked, int months, int monthsAfter70OrDeath)
{
    if (IsPositiveAmount(f.fld_372)) {
        if (asked.box372 && months > f.fld_372.value() - 1)
            months = int(f.fld_372.value() - 1);
    } else if (IsPositiveAmount(f.fld_374)) {
        if (asked.box374)
            months = int(13 - f.fld_374 - monthsAfter70OrDeath);
    } else if (f.fld_iSch8Filed == Form::kElectionInEffect) {
        months = 0;
    }
    return std::max(0, months);
}

// The CPT30 answer missing, or a box 50372 or 50374 that is not before the
// month the CPT30 election names.
template <class Form> void cpt30Messages(const Form& f, const Asked& asked, std::list<CString>& messages)
{
    if (!asked.cpt30Answer)
        return;
    const int answer = f.fld_iCPT30Filed;
    if (answer == -1 || (answer == Form::kCpt30Stopped && IsZeroAmount(f.fld_CPT30_Month))
        || (answer == Form::kCpt30Revoked && IsZeroAmount(f.fld_CPT30_Month2)))
        messages.push_back("Please answer whether you filed form CPT30 and its elected month in the tax year "
                           "to stop/revoke CPP contribution.");
    if (answer == Form::kCpt30Stopped && IsPositiveAmount(f.fld_372) && !ExceedsAmount(f.fld_CPT30_Month, f.fld_372))
        messages.push_back("Field 50372 can only be earlier than the month elected in form CPT30; if same, "
                           "no need to claim field 50372.");
    if (answer == Form::kCpt30Revoked && IsPositiveAmount(f.fld_374) && !ExceedsAmount(f.fld_CPT30_Month2, f.fld_374))
        messages.push_back("Field 374 could only be earlier than the month elected in form CPT30; if same, "
                           "there is no need to claim it.");
}

// Box 50372 or 50374 with no answer on earlier years' elections (asked in
// the form's `part`), a box the return does not allow, or both boxes.
template <class Form>
void electionMessages(const Form& f, bool answered, const char* part, std::list<CString>& messages)
{
    const bool anyBox = holdsMonth(f.fld_372) || holdsMonth(f.fld_374);
    if (!answered && anyBox) {
        messages.push_back(QStringLiteral("Please answer whether you made an election or revocation for "
                                          "self-employment income in prior years in %1.")
                               .arg(QLatin1String(part)));
    } else if (answered) {
        if (!f.isF372Allowed() && holdsMonth(f.fld_372))
            messages.push_back("Field 50372 is not allowed.");
        if (!f.isF374Allowed() && holdsMonth(f.fld_374))
            messages.push_back("Field 50374 is not allowed.");
    }
    if (holdsMonth(f.fld_372) && holdsMonth(f.fld_374))
        messages.push_back("Field 372 and 374 cannot be claimed at the same time.");
}

// Box 50372 left empty where the return asks for it, against the CPT30 answer.
template <class Form> void electionWarnings(const Form& f, bool box372Asked, std::list<CString>& warnings)
{
    if (!box372Asked || IsNonZeroAmount(f.fld_372))
        return;
    if (f.fld_iCPT30Filed == Form::kCpt30Stopped)
        warnings.push_back("Please confirm you don't elect an ealier month at field 50372 than the elected month "
                           "from CPT30, to stop CPP contribution for self-employment income.");
    else if (f.fld_iCPT30Filed == Form::kCpt30None)
        warnings.push_back("Please confirm you don't elect to stop CPP contribution for self-employment income "
                           "at field 50372.");
}

} // namespace CppElections
