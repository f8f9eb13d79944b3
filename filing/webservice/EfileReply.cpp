/*
 * Turns the bytes of a filing reply into a filled-in SoapFilingResult. Control runs from parse,
 * which builds the XML tree and finds the SOAP body, to readBody, which tries the known elements
 * in a fixed order, then to readFilingResponse and, without a confirmation, to readRejection. The
 * message is built up as HTML, so text from the reply is escaped on its way in. The pointers that
 * runFrom and soapChild return belong to the tree parse owns and must not outlive it.
 */
#include "EfileReply.h"
#include <QIODevice>
#include <QUrl>

namespace {
using Element = XmlElement;
// The envelope namespace of SOAP 1.1. A reply in another envelope namespace yields no Body and so
// ends as kNoKnownElement.
constexpr const char* kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

using EfileReply::displayText;
using EfileReply::runFrom;
using EfileReply::soapChild;

// A processing error: its messages and links, then its first error code and
// the code's own messages.
void readProcessingError(const Element* error, SoapFilingResult* result)
{
    // A null element is fine here, as both helpers go through runFrom, which gives an empty run
    // for it. Messages must come before links, because appendMessageTexts clears the text before
    // writing.
    const Element* english = error->child(QStringLiteral("EnglishMessage"));
    EfileReply::appendMessageTexts(result->message, english, "MessageText");
    EfileReply::appendLinks(result->message, english, "Hyperlink");
    const Element* description = error->child(QStringLiteral("ErrorCodeDescription"));
    if (!description)
        return;
    if (const Element* code = description->child(QStringLiteral("ErrorCode"))) {
        result->statusText += code->text;
        result->message += QStringLiteral("<br/>Error code: (") + code->text.toHtmlEscaped() + QStringLiteral(")<br/>");
    }
    const auto texts = runFrom(description->child(QStringLiteral("EnglishMessage")), "MessageText");
    if (texts.empty())
        return;
    result->message += QStringLiteral("<br/>Error Message:<br/>");
    for (size_t i = 0; i < texts.size(); ++i) {
        // Breaks go between the texts, not after each as in appendMessageTexts: three texts get
        // two breaks.
        if (i > 0)
            result->message += QStringLiteral("<br/>");
        result->message += displayText(texts[i]->text);
    }
}

}

std::vector<const XmlElement*> EfileReply::runFrom(const XmlElement* parent, const char* firstName)
{
    std::vector<const XmlElement*> run;
    if (!parent)
        return run;
    bool started = false;
    for (const auto& c : parent->children) {
        // The flag stays set after the first match, so children Title, MessageText and Note,
        // searched for MessageText, give MessageText and Note.
        started = started || c->localName == QLatin1String(firstName);
        if (started)
            run.push_back(c.get());
    }
    return run;
}

void EfileReply::readRejection(const XmlElement* response, SoapFilingResult* result)
{
    const Element* rejection = response ? response->child(QStringLiteral("Rejection")) : nullptr;
    const Element* systemError = response ? response->child(QStringLiteral("SystemError")) : nullptr;
    const Element* processing = response ? response->child(QStringLiteral("ProcessingError")) : nullptr;
    // This comes before the choice below, so for this code a rejection or system error is passed
    // over, and without a processing error the message stays as it was. The caller must have set
    // resultCode first.
    if (result->isError184()) {
        if (processing)
            readProcessingError(processing, result);
        return;
    }
    if (rejection) {
        const Element* english = rejection->child(QStringLiteral("EnglishMessage"));
        EfileReply::appendMessageTexts(result->message, english, "MessageText");
        EfileReply::appendLinks(result->message, english, "Hyperlink");
    } else if (systemError) {
        EfileReply::appendMessageTexts(result->message, systemError->child(QStringLiteral("EnglishMessage")),
                                       "MessageText");
    } else if (processing) {
        readProcessingError(processing, result);
    }
}

namespace {
void readFilingResponse(const Element* wrapper, SoapFilingResult* result)
{
    // Later steps append to the message, so text left from an earlier use of the record would
    // otherwise stay in front of the new one.
    result->message.clear();
    result->resultCode = wrapper->childText("ResultCode");
    const Element* response = wrapper->child(QStringLiteral("FileReturnResponse"));
    const Element* confirmation = response ? response->child(QStringLiteral("Confirmation")) : nullptr;
    // The presence of a Confirmation element, not the value of ResultCode, decides acceptance.
    if (confirmation) {
        result->accepted = true;
        result->confirmationNumber = wrapper->childText("TransmissionNumber");
        result->cvIndicator = wrapper->childText("CvIndicator");
        if (const Element* english = confirmation->child(QStringLiteral("EnglishMessage"))) {
            if (const Element* text = english->child(QStringLiteral("MessageText")))
                result->message += displayText(text->text);
            EfileReply::appendLinks(result->message, english, "Hyperlink");
        }
        return;
    }
    result->accepted = false;
    EfileReply::readRejection(response, result);
}

int readBody(const Element* body, int kind, SoapFilingResult* result)
{
    // The wrapper for the requested kind is tried first; only this path sets the accepted flag.
    const QString wrapperName =
        kind == EfileReply::kT1135Kind ? QStringLiteral("FrrmsEfileReturnResponse") : QStringLiteral("EfileReturnResponse");
    if (const Element* wrapper = body ? body->child(wrapperName) : nullptr) {
        readFilingResponse(wrapper, result);
        return FilingCode::kReplyRead;
    }
    if (const Element* fault = body ? soapChild(body, "Fault") : nullptr) {
        const Element* faultString = fault->child(QStringLiteral("faultstring"));
        result->message = faultString ? displayText(faultString->text) : QStringLiteral("XML fault error, no details.");
        return FilingCode::kSoapFault;
    }
    // Reached only when another kind was requested, since for a T1135 the first test has already
    // taken this element.
    if (const Element* t1135 = body ? body->child(QStringLiteral("FrrmsEfileReturnResponse")) : nullptr) {
        result->resultCode = t1135->childText("ResultCode");
        const Element* text = t1135->path({"FileReturnResponse", "Rejection", "EnglishMessage", "MessageText"});
        result->message = text ? displayText(text->text) : QString();
        return FilingCode::kReplyRead;
    }
    if (const Element* closed = body ? body->child(QStringLiteral("EolResponse")) : nullptr) {
        result->resultCode = closed->childText("resultCode");
        result->message = QStringLiteral("132 means EFile system is not operational at this time.");
        return FilingCode::kReplyRead;
    }
    // A missing Body also ends here, because each test above treats a null body as no match. A
    // reply that is not XML gets the same "-1", so only the return code tells the two apart.
    result->resultCode = "-1";
    result->message = QStringLiteral("Efile error, no response, nor fault error");
    return FilingCode::kNoKnownElement;
}
}

const XmlElement* EfileReply::soapChild(const XmlElement* parent, const char* localName)
{
    if (!parent)
        return nullptr;
    for (const auto& c : parent->children)
        if (c->localName == QLatin1String(localName) && c->namespaceUri == QLatin1String(kSoapEnvelopeNs))
            return c.get();
    return nullptr;
}

QString EfileReply::displayText(const QString& raw)
{
    QString text = raw.trimmed();
    text.replace(QChar(0x2019), QLatin1Char('\''));
    return text.toHtmlEscaped();
}

void EfileReply::appendMessageTexts(CString& text, const Element* parent, const char* firstName)
{
    const auto run = runFrom(parent, firstName);
    if (run.empty())
        return;
    // Clearing waits until a run is known to exist, so text already there survives when the
    // element is absent.
    text.clear();
    for (const Element* e : run)
        text += displayText(e->text) + QStringLiteral("<br/>");
}

void EfileReply::appendLinks(CString& text, const Element* parent, const char* firstName)
{
    const auto run = runFrom(parent, firstName);
    if (run.empty())
        return;
    text += QStringLiteral("<br/>");
    for (const Element* e : run) {
        if (e != run.front())
            text += QStringLiteral("<br/>");
        const QString label = e->childText("HyperlinkText");
        const QUrl target(e->childText("HyperlinkTarget").trimmed(), QUrl::StrictMode);
        // Without a strictly valid https address that has a host, only the label is shown.
        // toHtmlEscaped leaves apostrophes alone, so they are percent-encoded first; otherwise one
        // in the address would end the single-quoted href early.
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
    QString error;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(reply, &error);
    // On this path the message is not touched and nothing goes to resultFile.
    if (!root) {
        result->resultCode = "-1";
        result->statusText = "response error";
        return FilingCode::kNotXml;
    }
    const Element* body = soapChild(root.get(), "Body");
    const int code = readBody(body, kind, result);
    // This must follow readBody, which fills in the message. Faults and unknown elements are
    // written too, and the caller must have opened the device for writing.
    if (resultFile)
        resultFile->write(result->message.toUtf8() + '\n');
    return code;
}
