/*
 * Builds NETFILE answers on the envelope and link builders of the EFILE ones, with a response
 * wrapper that has no transmission number. The named filing answers nest text inside english
 * inside netfileResponse, while fault and terms go to envelope directly. Arguments are again
 * inserted unescaped.
 */
#pragma once
#include "EfileReplies.h"

// Answers as the agency's NETFILE service gives them, for the suites' peer.
namespace NetfileReplies {
using EfileReplies::envelope;
using EfileReplies::link;

inline QByteArray netfileResponse(const QByteArray& resultCode, const QByteArray& inner)
{
    return envelope("<t1rsp:NetfileReturnResponse xmlns:t1rsp=\"urn:agency:t1rsp\"><ResultCode>" + resultCode +
                    "</ResultCode><t1rsp:FileReturnResponse>" + inner +
                    "</t1rsp:FileReturnResponse></t1rsp:NetfileReturnResponse>");
}

inline QByteArray english(const QByteArray& inner) { return "<t1rsp:EnglishMessage>" + inner + "</t1rsp:EnglishMessage>"; }
inline QByteArray text(const QByteArray& t) { return "<t1rsp:MessageText>" + t + "</t1rsp:MessageText>"; }

// The confirmation code sits inside the Confirmation element, and the empty Note between the two
// texts makes a reader step over an element that is neither text nor link.
inline QByteArray accepted()
{
    return netfileResponse("0", "<t1rsp:Confirmation><t1rsp:ConfirmationCode>NF77AB</t1rsp:ConfirmationCode>" +
                                    english(text("Your return was received.") + "<t1rsp:Note/>" + text("Thank you.")) +
                                    "</t1rsp:Confirmation>");
}

// Holds a rejection and a processing error at once; the second one's text is "ignored", so it is
// easy to spot if a reader takes it into the message.
inline QByteArray rejected()
{
    return netfileResponse("2", "<t1rsp:Rejection>" +
                                    english(text("Line 15000 is missing.") +
                                            link("Help", "https://www.canada.ca/netfile-codes")) +
                                    "</t1rsp:Rejection><t1rsp:ProcessingError>" + english(text("ignored")) +
                                    "</t1rsp:ProcessingError>");
}

inline QByteArray processingError()
{
    return netfileResponse("4", "<t1rsp:ProcessingError>" + english(text("Cannot process.")) +
                                    "<t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>510</t1rsp:ErrorCode>" +
                                    english(text("Birth date does not match.") + text("Call us\xe2\x80\x99s line.")) +
                                    "</t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>");
}

inline QByteArray fault()
{
    // The placeholder is swapped for its escaped form once the envelope is built: left as it is,
    // it would open an element that nothing closes. A parser reads the string as "Service <down>".
    return envelope("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Service <down></faultstring>"
                    "</soapenv:Fault>")
        .replace("<down>", "&lt;down&gt;");
}

inline QByteArray terms(const QByteArray& inner)
{
    return envelope("<t1rsp:TermsAndConditionsResponse xmlns:t1rsp=\"urn:agency:t1rsp\"><t1rsp:TermsAndConditions>" +
                    inner + "</t1rsp:TermsAndConditions></t1rsp:TermsAndConditionsResponse>");
}

}
