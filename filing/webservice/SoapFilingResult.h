#pragma once
#include "CString.h"

// What one filing exchange (EFILE, T1135, NETFILE) came to. The caller makes
// it on its stack before the call and reads it afterwards.
struct SoapFilingResult
{
    explicit SoapFilingResult(int formType);

    int formType;                // 1 T1 return, 101 T1135, 0 NETFILE terms
    bool accepted = false;       // the reply carries a confirmation
    CString resultCode;          // "-100" until a reply is read
    CString confirmationNumber;  // transmission number of an accepted filing
    CString createdTime;
    CString statusText;          // error code of a processing error, or "response error"
    CString cvIndicator;
    CString message;             // the agency's message as escaped HTML: lines closed by "<br/>", links as anchors

    // Result codes beginning with "184" are read and worded apart.
    bool isError184() const;
};

// Codes of the filing web-service calls.
namespace FilingCode {
constexpr int kReplyRead = 0;          // accepted tells accepted or rejected
constexpr int kRequestNotComposed = 104;
constexpr int kNoPassword = 105;         // no EFILE password in the secret store: nothing sent
constexpr int kPostFailed = 106;       // nothing reached the agency: safe to send again
constexpr int kNoAnswer = 107;         // sent, but no answer came back
constexpr int kNoKnownElement = 111;   // an answer that holds none of the known elements
constexpr int kNotXml = 113;           // an answer that is not readable XML
constexpr int kSoapFault = 190;
constexpr int kException = 200;

// True when the agency may have received the filing but its answer is
// missing or unreadable: the return must not be sent again before its status
// is checked with the agency.
inline bool isOutcomeUnknown(int code) { return code == kNoAnswer || code == kNoKnownElement || code == kNotXml; }
}
