#pragma once
#include "SealwickClient.h"
#include "WebClient.h"
#include <QString>

// One electronic filing as the filing-report service keeps it, so that the
// preparer can search the filings there later.
struct FilingRecord
{
    int formType = 1;       // 1 the T1 return, 117 T1013, 96 T183 PAD, 101 T1135 ...
    QString shortCode;      // the form's own code, sent for the types without a word of their own
    bool accepted = false;
    QString sin;            // sent masked: first digit and last three only
    QString taxpayerName;
    QString taxpayerPhone;
    QString confirmation;   // the agency's confirmation, or the outcome code text of a rejection
    QString message;        // the agency's message (plain text)
};

// Posts filing records to the e-signature service's "/api/filing", with the
// preparer's account and the service key from the secret store.
namespace FilingReport {
enum Code {
    kSent = 0,            // the service took the record
    kNotConfigured = -1,  // no account e-mail or password: nothing sent
    kRefused = -99,       // the service answered, but not with a record taken
    kPostFailed = -100    // no answer, or an error status
};

// "T1" for the return, "T1013", "T183PAD" for 96, else the short code.
QString formWord(int formType, const QString& shortCode);
// The S.I.N. text with its second to sixth characters replaced by "*****".
QString maskedSin(const QString& sin);

int send(const SealwickAccount& account, const FilingRecord& record, int timeoutMs = WebClient::kDefaultTimeoutMs);
}
