#pragma once
#include "SoapFilingResult.h"
#include <QByteArray>

class QIODevice;

// Reading of the agency's NETFILE answers into the result record.
namespace NetfileReply {
// The answer to a filed return. Returns a FilingCode: kReplyRead for a
// confirmation, a rejection or an error with its messages (statusText: the
// result code, followed by a processing error's code); kSoapFault; kNotXml and
// kNoKnownElement (the outcome is unknown). When resultFile is given the
// message is written to it, followed by an empty line.
int parseReturn(QIODevice* resultFile, const QByteArray& reply, SoapFilingResult* result);

// The answer to a terms request: accepted true with the terms' lines in
// message, the link's text in confirmationNumber and its address in
// statusText. Returns kReplyRead, kNotXml ("response error") or
// kNoKnownElement ("unknown response error": no terms in the answer).
int parseTerms(const QByteArray& reply, SoapFilingResult* result);
}
