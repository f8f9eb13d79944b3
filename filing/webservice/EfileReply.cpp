#include "EfileReply.h"
#include <QIODevice>
#include <QUrl>

namespace {
using Element = ReplyXml::Element;

QString displayText(const QString& raw)
{
    QString text = raw;
    text.replace(QChar(0x2019), QLatin1Char('\''));
    return text.toHtmlEscaped();
}

// A processing error: its messages and links, then its first error code and
// the code's own messages.
void readProcessingError(const Element* error, SoapFilingResult* result)
{
    const Element* english = error->child(QStringLiteral("EnglishMessage"));
    if (english) {
        EfileReply::appendMessageTexts(result->message, english->child(QStringLiteral("MessageText")));
        EfileReply::appendLinks(result->message, english->child(QStringLiteral("Hyperlink")));
    }
    const Element* description = error->child(QStringLiteral("ErrorCodeDescription"));
    if (!description)
        return;
    if (const Element* code = description->child(QStringLiteral("ErrorCode"))) {
        result->statusText += code->text;
        result->message += QStringLiteral("<br/>Error code: (") + code->text.toHtmlEscaped() + QStringLiteral(")<br/>");
    }
    const Element* text = ReplyXml::path(description, {"EnglishMessage", "MessageText"});
    if (!text)
        return;
    result->message += QStringLiteral("<br/>Error Message:<br/>");
    for (const Element* e = text; e; e = e->nextSibling()) {
        if (e != text)
            result->message += QStringLiteral("<br/>");
        result->message += displayText(e->text);
    }
}

void readRejection(const Element* response, SoapFilingResult* result)
{
    const Element* rejection = response ? response->child(QStringLiteral("Rejection")) : nullptr;
    const Element* systemError = response ? response->child(QStringLiteral("SystemError")) : nullptr;
    const Element* processing = response ? response->child(QStringLiteral("ProcessingError")) : nullptr;
    if (result->isError184()) {
        if (processing)
            readProcessingError(processing, result);
        return;
    }
    if (rejection) {
        const Element* english = rejection->child(QStringLiteral("EnglishMessage"));
        if (english) {
            EfileReply::appendMessageTexts(result->message, english->child(QStringLiteral("MessageText")));
            EfileReply::appendLinks(result->message, english->child(QStringLiteral("Hyperlink")));
        }
    } else if (systemError) {
        if (const Element* english = systemError->child(QStringLiteral("EnglishMessage")))
            EfileReply::appendMessageTexts(result->message, english->child(QStringLiteral("MessageText")));
    } else if (processing) {
        readProcessingError(processing, result);
    }
}

void readFilingResponse(const Element* wrapper, SoapFilingResult* result)
{
    result->message.clear();
    result->resultCode = wrapper->childText(QStringLiteral("ResultCode"));
    const Element* response = wrapper->child(QStringLiteral("FileReturnResponse"));
    const Element* confirmation = response ? response->child(QStringLiteral("Confirmation")) : nullptr;
    if (confirmation) {
        result->accepted = true;
        result->confirmationNumber = wrapper->childText(QStringLiteral("TransmissionNumber"));
        result->cvIndicator = wrapper->childText(QStringLiteral("CvIndicator"));
        if (const Element* english = confirmation->child(QStringLiteral("EnglishMessage"))) {
            if (const Element* text = english->child(QStringLiteral("MessageText")))
                result->message += displayText(text->text);
            EfileReply::appendLinks(result->message, english->child(QStringLiteral("Hyperlink")));
        }
        return;
    }
    result->accepted = false;
    readRejection(response, result);
}

int readBody(const Element* body, int kind, SoapFilingResult* result)
{
    const QString wrapperName =
        kind == EfileReply::kT1135Kind ? QStringLiteral("FrrmsEfileReturnResponse") : QStringLiteral("EfileReturnResponse");
    if (const Element* wrapper = body ? body->child(wrapperName) : nullptr) {
        readFilingResponse(wrapper, result);
        return FilingCode::kReplyRead;
    }
    if (const Element* fault = body ? body->child(QStringLiteral("Fault"), ReplyXml::kSoapEnvelopeNs) : nullptr) {
        const Element* faultString = fault->child(QStringLiteral("faultstring"));
        result->message = faultString ? displayText(faultString->text) : QStringLiteral("XML fault error, no details.");
        return FilingCode::kSoapFault;
    }
    if (const Element* t1135 = body ? body->child(QStringLiteral("FrrmsEfileReturnResponse")) : nullptr) {
        result->resultCode = t1135->childText(QStringLiteral("ResultCode"));
        const Element* text =
            ReplyXml::path(t1135, {"FileReturnResponse", "Rejection", "EnglishMessage", "MessageText"});
        result->message = text ? displayText(text->text) : QString();
        return FilingCode::kReplyRead;
    }
    if (const Element* closed = body ? body->child(QStringLiteral("EolResponse")) : nullptr) {
        result->resultCode = closed->childText(QStringLiteral("resultCode"));
        result->message = QStringLiteral("132 means EFile system is not operational at this time.");
        return FilingCode::kReplyRead;
    }
    result->resultCode = "-1";
    result->message = QStringLiteral("Efile error, no response, nor fault error");
    return FilingCode::kNoKnownElement;
}
}

void EfileReply::appendMessageTexts(CString& text, const Element* first)
{
    if (!first)
        return;
    text.clear();
    for (const Element* e = first; e; e = e->nextSibling())
        text += displayText(e->text) + QStringLiteral("<br/>");
}

void EfileReply::appendLinks(CString& text, const Element* first)
{
    if (!first)
        return;
    text += QStringLiteral("<br/>");
    for (const Element* e = first; e; e = e->nextSibling()) {
        if (e != first)
            text += QStringLiteral("<br/>");
        const QString label = e->childText(QStringLiteral("HyperlinkText"));
        const QUrl target(e->childText(QStringLiteral("HyperlinkTarget")), QUrl::StrictMode);
        if (target.isValid() && target.scheme() == QLatin1String("https") && !target.host().isEmpty())
            text += QStringLiteral("<a href='") +
                    target.toString(QUrl::FullyEncoded).replace(QLatin1Char('\''), QLatin1String("%27")).toHtmlEscaped() +
                    QStringLiteral("'>") + displayText(label) + QStringLiteral("</a><br/>");
        else
            text += displayText(label) + QStringLiteral("<br/>");
    }
}

int EfileReply::parse(QIODevice* resultFile, const QByteArray& reply, int kind, SoapFilingResult* result)
{
    ReplyXml xml;
    if (!xml.parse(reply)) {
        result->resultCode = "-1";
        result->statusText = "response error";
        return FilingCode::kNotXml;
    }
    const Element* root = xml.root();
    const Element* body = root->child(QStringLiteral("Body"), ReplyXml::kSoapEnvelopeNs);
    const int code = readBody(body, kind, result);
    if (resultFile)
        resultFile->write(result->message.toUtf8() + '\n');
    return code;
}
