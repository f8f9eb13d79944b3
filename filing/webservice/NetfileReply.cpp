/*
 * Reads the two NETFILE answers, to a filed return and to the terms request, into a
 * SoapFilingResult. Both parse the reply, step down from the SOAP body to the element they know
 * and return a FilingCode, so that text that is not XML and an envelope of unknown shape come back
 * as different codes. The return reader also writes its message to the log when there is one; the
 * terms reader takes no log.
 */
#include "NetfileReply.h"
#include "EfileReply.h"
#include "ReplyXml.h"
#include <QIODevice>

namespace {
void writeLog(QIODevice* log, const QByteArray& text)
{
    if (log)
        log->write(text + "\n\n");
}
}

int NetfileReply::parseReturn(QIODevice* resultFile, const QByteArray& reply, SoapFilingResult* result)
{
    QString error;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(reply, &error);
    if (!root) {
        result->accepted = false;
        result->statusText = "response error";
        writeLog(resultFile, "response error");
        return FilingCode::kNotXml;
    }
    const XmlElement* body = EfileReply::soapChild(root.get(), "Body");
    const XmlElement* wrapper = body ? body->child(QStringLiteral("NetfileReturnResponse")) : nullptr;
    const XmlElement* response = wrapper ? wrapper->child(QStringLiteral("FileReturnResponse")) : nullptr;
    // Read from the wrapper before the outcome is decided, since it stands beside the response,
    // not inside it.
    if (const XmlElement* code = wrapper ? wrapper->child(QStringLiteral("ResultCode")) : nullptr) {
        result->resultCode = code->text;
        result->statusText = code->text;
    }
    int outcome = FilingCode::kReplyRead;
    // A Confirmation decides for acceptance; a response without one counts as a rejection, and a
    // fault is looked for only when there is no response at all.
    if (const XmlElement* confirmation = response ? response->child(QStringLiteral("Confirmation")) : nullptr) {
        result->accepted = true;
        result->confirmationNumber = confirmation->childText("ConfirmationCode");
        EfileReply::appendMessageTexts(result->message, confirmation->child(QStringLiteral("EnglishMessage")),
                                       "MessageText");
    } else if (response) {
        result->accepted = false;
        EfileReply::readRejection(response, result);
    } else if (const XmlElement* fault = EfileReply::soapChild(body, "Fault")) {
        result->accepted = false;
        const XmlElement* faultString = fault->child(QStringLiteral("faultstring"));
        result->message = faultString ? EfileReply::displayText(faultString->text)
                                      : QStringLiteral("XML fault error, no details.");
        // Unlike a rejection, which is a read answer, a fault gets a code of its own.
        outcome = FilingCode::kSoapFault;
    } else {
        // An answer of another shape may still mean the return arrived.
        result->accepted = false;
        result->message = QStringLiteral("Error: no T1 return response and Fault");
        outcome = FilingCode::kNoKnownElement;
    }
    writeLog(resultFile, result->message.toUtf8());
    return outcome;
}

int NetfileReply::parseTerms(const QByteArray& reply, SoapFilingResult* result)
{
    QString error;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(reply, &error);
    if (!root) {
        result->accepted = false;
        result->statusText = "response error";
        return FilingCode::kNotXml;
    }
    const XmlElement* body = EfileReply::soapChild(root.get(), "Body");
    const XmlElement* terms = body ? body->path({"TermsAndConditionsResponse", "TermsAndConditions"}) : nullptr;
    if (!terms) {
        result->accepted = false;
        result->statusText = "unknown response error";
        return FilingCode::kNoKnownElement;
    }
    // Accepted means here that the terms arrived, not that a return was filed.
    result->accepted = true;
    const XmlElement* english = terms->child(QStringLiteral("EnglishMessage"));
    EfileReply::appendMessageTexts(result->message, english, "MessageText");
    if (const XmlElement* link = english ? english->child(QStringLiteral("Hyperlink")) : nullptr) {
        // For the terms, confirmationNumber carries the link's text and statusText its target, so
        // callers must not read them as filing results.
        result->confirmationNumber = link->childText("HyperlinkText").trimmed();
        result->statusText = link->childText("HyperlinkTarget").trimmed();
    }
    return FilingCode::kReplyRead;
}
