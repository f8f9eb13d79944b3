#pragma once
#include "CString.h"
#include <QString>

// The filing history of the program's database: the taxpayer's row (one per
// S.I.N.), the filing attempt before a return is sent and the agency's
// acceptance after. Each replaces the taxpayer's older record of its kind, so
// the history holds the latest attempt and the latest acceptance.
//
// A record never waits on a database another connection holds: it is kept,
// in order, and written as soon as the database is free (tried again every
// few seconds, and once more, waiting, when the program ends).
namespace FilingHistory {
// The return's status line, before it is sent, for the taxpayer of that S.I.N.
// and name (the taxpayer's row created or renamed). Nothing is recorded
// without a S.I.N. or without the program's database.
void recordAttempt(const CString& sin, const CString& name, const CString& statusLine);
// The agency's answer as shown to the user (markup dropped), once accepted.
void recordAcceptance(const CString& sin, const CString& name, const QString& shownReply);
// The records kept for a busy database, not yet written.
int waitingCount();
// Writes the records kept, waiting up to the database's own time-out for each
// (at the program's end); true when none is left.
bool recordWaiting();
} // namespace FilingHistory
