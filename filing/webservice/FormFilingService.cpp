/*
 * Files the T1013, the debit agreement and the T1135 through EfileService, each with its own path
 * and reply reader. For the first two, one flag picks the templates, path and parser; the password
 * goes into a copy of the values, the request is composed, and the reader runs inside post() and
 * fills the caller's record directly. The T1135 goes through the shared EFILE envelope instead,
 * into a local record that is copied over only once the answer was read. Both start from the
 * application's settings and stop early when there is no AppServices instance.
 */
#include "FormFilingService.h"
#include "AppServices.h"
#include "EfileReply.h"
#include "EfileRequest.h"
#include "ReplyXml.h"
#include <QIODevice>

namespace {
struct Templates
{
    const char* opening;
    const char* closing;
    const char* serviceName;
    const char* path;
};

Templates templatesOf(bool isT1013)
{
    if (isT1013)
        return {":/net/net/t1013wspart1.xmt", ":/net/net/t1013wspartend.xmt", "T1013",
                FormFilingService::kT1013Path};
    return {":/net/net/t183padwspart1.xmt", ":/net/net/t183padwspartend.xmt", "T183 PAD", FormFilingService::kPadPath};
}

// Each element of the run that starts at parent's first child named
// firstName gives a code: into the list, and into the message with a blank.
void appendCodes(StructT1013SoapResult* result, const XmlElement* parent, const char* firstName)
{
    for (const XmlElement* e : EfileReply::runFrom(parent, firstName)) {
        result->responseCodes.push_back(e->text.trimmed());
        result->message += e->text.trimmed() + QLatin1Char(' ');
    }
}

// The reply from its XML declaration through the end of its envelope: a
// service may put transport text around it.
QByteArray envelopeText(const QByteArray& reply)
{
    int start = reply.indexOf("<?xml");
    if (start < 0)
        start = 0;
    QByteArray text = reply.mid(start);
    // Searching for the name without its prefix fits any envelope, and the last match is taken as
    // the closing tag: "s:Envelope>--x" is cut to "s:Envelope>". With no match the text stays
    // whole and the parser decides.
    const int end = text.lastIndexOf("Envelope>");
    if (end >= 0)
        text.truncate(end + int(qstrlen("Envelope>")));
    return text;
}
} // namespace

int GetT1013OrT183PadRequest(bool isT1013, const TemplateValues& values, const QByteArray& formXml, QByteArray& request)
{
    const Templates t = templatesOf(isT1013);
    // Both failure codes of the composer, -1 and -10, become -1 here. The form XML goes in whole,
    // without the cutting that the EFILE requests do.
    return ComposeRequestAround(t.opening, t.closing, request, values, formXml) == 0 ? 0 : -1;
}

int parseT1013SoapResponseResult(const XmlElement* envelope, StructT1013SoapResult* result)
{
    const XmlElement* body = EfileReply::soapChild(envelope, "Body");
    const XmlElement* batch = body ? body->path({"Response", "BatchResponse"}) : nullptr;
    const XmlElement* fault = EfileReply::soapChild(body, "Fault");
    // Returning before the record is touched leaves it to the caller to word the message. A
    // response and a fault may stand together, and then both are read.
    if (!batch && !fault)
        return FilingCode::kNoKnownElement;
    if (const XmlElement* detail = batch ? batch->child(QStringLiteral("BatchResponseDetail")) : nullptr) {
        // For a T1013, accepted() wants exactly one received form, and toInt() gives 0 for text
        // that is not a number, so an unreadable count cannot pass as filed.
        result->receivedFormsCount = detail->childText("ReceivedFormsCount").trimmed().toInt();
        result->confirmationNumber = detail->childText("ConfirmationNumber").trimmed();
    }
    // Replaces earlier text, and the codes then follow in reading order: batch codes "12" and "34"
    // give "response codes: 12 34 ".
    result->message = QStringLiteral("response codes: ");
    if (batch) {
        appendCodes(result, batch->path({"ResponseCodes", "BatchLevelResponse", "BatchResponseCode"}), "ResponseCode");
        appendCodes(result, batch->path({"ResponseCodes", "FormLevelResponse", "FormResponseCode"}), "ResponseCode");
        // Rejected forms carry their codes as ErrorCode; they join the same list, after the batch
        // and form codes.
        appendCodes(result, batch->path({"RejectedBatchForms", "BatchLevelError", "BatchErrorCode"}), "ErrorCode");
    }
    if (fault) {
        result->message += QStringLiteral(" Fault code: ") + fault->childText("faultcode").trimmed() +
                           QStringLiteral(" details:") + fault->childText("faultstring").trimmed();
        // SOAP 1.1 spells this element in lower case, so both spellings are tried.
        const XmlElement* detail = fault->child(QStringLiteral("Detail"));
        if (!detail)
            detail = fault->child(QStringLiteral("detail"));
        if (const XmlElement* d = detail ? detail->path({"SystemSoapFaultType", "description"}) : nullptr)
            result->message += QStringLiteral(" description:") + d->childText("englishMessageText").trimmed();
    }
    return FilingCode::kReplyRead;
}

int parseT183PADSoapResponseResult(const XmlElement* envelope, StructT1013SoapResult* result)
{
    const XmlElement* body = EfileReply::soapChild(envelope, "Body");
    const XmlElement* response = body ? body->child(QStringLiteral("PadCreateResponse")) : nullptr;
    const XmlElement* fault = EfileReply::soapChild(body, "Fault");
    if (!response && !fault)
        return FilingCode::kNoKnownElement;
    // Marks the single block whose codes are listed. Each later block found replaces the one
    // before, so with Rejection and SystemError both present only the SystemError codes are read.
    const XmlElement* descriptions = nullptr;
    if (response) {
        if (const XmlElement* confirmation = response->child(QStringLiteral("Confirmation"))) {
            result->confirmationNumber = confirmation->childText("ConfirmationNumber").trimmed();
            descriptions = confirmation;
        }
        // The last block present gives the codes; a confirmation number found stays.
        for (const char* block : {"Rejection", "ProcessingError", "SystemError"})
            if (const XmlElement* e = response->child(QLatin1String(block)))
                descriptions = e;
    }
    result->message.clear();
    for (const XmlElement* d : EfileReply::runFrom(descriptions, "ResponseCodeDescription")) {
        result->responseCodes.push_back(d->childText("ResponseCode").trimmed());
        // A description without English text still adds its line end, so the message keeps a line
        // for each code in the list.
        const XmlElement* text = d->path({"EnglishMessage", "MessageText"});
        result->message += (text ? text->text.trimmed() : QString()) + QLatin1Char('\n');
    }
    if (fault)
        result->message += fault->childText("faultstring").trimmed();
    return FilingCode::kReplyRead;
}

int readT1013OrPadReply(bool isT1013, QIODevice* resultFile, const QByteArray& reply, StructT1013SoapResult* result)
{
    QString error;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(envelopeText(reply), &error);
    int code = FilingCode::kNotXml;
    if (root)
        code = isT1013 ? parseT1013SoapResponseResult(root.get(), result)
                       : parseT183PADSoapResponseResult(root.get(), result);
    // For these two codes the parsers left no message, so one is set here before the log line is
    // written.
    if (code == FilingCode::kNotXml)
        result->message = QStringLiteral("response parse failed.");
    else if (code == FilingCode::kNoKnownElement)
        result->message = QStringLiteral("the answer holds no response.");
    if (resultFile)
        resultFile->write(result->message.toUtf8() + "\n\n");
    return code;
}

int T1013orT183PadSOAP_request(bool isT1013, const TemplateValues& values, const QByteArray& formXml,
                               StructT1013SoapResult* result, const FormFilingService::Started& started)
{
    AppServices* app = AppServices::instance();
    if (!app)
        return FilingCode::kRequestNotComposed;
    const Templates t = templatesOf(isT1013);
    // Built before the password check because the early failures need its result file path: no
    // service exists yet to write the log.
    const EfileService::Options options =
        liveServiceOptions(app->config().T1013SERVER, t.path, QLatin1String(t.serviceName));
    const QString password = efilePasswordForSending();
    if (password.isEmpty()) {
        result->message = QStringLiteral("The EFILE password is not set: enter it in the preferences before filing.");
        WriteFilingResultLine(options.resultFilePath, result->message.toUtf8());
        return FilingCode::kNoPassword;
    }
    // A copy takes the password, so the caller's values are not given it.
    TemplateValues sent = values;
    sent[QStringLiteral("password")] = password;
    QByteArray request;
    if (GetT1013OrT183PadRequest(isT1013, sent, formXml, request) != 0) {
        result->message = QStringLiteral("request creation failed.");
        WriteFilingResultLine(options.resultFilePath, result->message.toUtf8());
        return FilingCode::kRequestNotComposed;
    }
    EfileService::Options withReader = options;
    // Fills the record through the captured pointer and ignores the one post() passes; result must
    // therefore outlive the post.
    withReader.readReply = [isT1013, result](QIODevice* resultFile, const QByteArray& reply, SoapFilingResult*) {
        return readT1013OrPadReply(isT1013, resultFile, reply, result);
    };
    EfileService service(withReader);
    if (started)
        started(service);
    SoapFilingResult unused(isT1013 ? 117 : 181);
    const int code = service.post(request, &unused);
    // With any other code the reader has run and already set the message.
    if (code == FilingCode::kPostFailed)
        result->message = QStringLiteral("web service failed.");
    else if (code == FilingCode::kNoAnswer)
        result->message = QStringLiteral("no answer came back.");
    else if (code == FilingCode::kException)
        result->message = QStringLiteral("web service exception failed.");
    return code;
}

int T1135SOAP_request(TemplateValues& values, const QByteArray& t1135Xml, StructT1135SoapResult* result,
                      const FormFilingService::Started& started)
{
    AppServices* app = AppServices::instance();
    if (!app)
        return FilingCode::kRequestNotComposed;
    EfileService::Options options =
        liveServiceOptions(app->config().EOLSERVER, FormFilingService::kT1135Path, QStringLiteral("T1135"));
    options.readReply = [](QIODevice* resultFile, const QByteArray& reply, SoapFilingResult* read) {
        return EfileReply::parse(resultFile, reply, EfileReply::kT1135Kind, read);
    };
    SoapFilingResult read(EfileReply::kT1135Kind);
    const int code = sendInEfileEnvelope(false, values, t1135Xml, options, &read, started);
    // Without a read answer the caller's record keeps what it held; the code alone tells the
    // outcome.
    if (code != FilingCode::kReplyRead)
        return code;
    result->accepted = read.accepted ? 1 : 0;
    // The number is copied for an accepted statement only, while the code and message also serve a
    // rejection.
    if (read.accepted)
        result->confirmationNumber = read.confirmationNumber;
    result->resultCode = read.resultCode;
    result->message = read.message;
    return code;
}
