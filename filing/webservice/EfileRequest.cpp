/*
 * Builds a filing request and sends it. The form element is cut out of the return's XML, placed
 * between a filled opening and closing template, and posted through an EfileService.
 * EOLSOAP_request supplies the live options and sendInEfileEnvelope does the rest: it fetches the
 * password, composes the request and posts it, stopping at the first step that fails. The
 * composing functions add to the output buffer only on success.
 */
#include "EfileRequest.h"
#include "AppServices.h"
#include "EfileReply.h"
#include "EfileService.h"
#include "UserOnlyFile.h"

// Q_INIT_RESOURCE must not be used inside a namespace, hence a static function at file level. The
// static local makes the registration run once, even with several threads calling.
static void initRequestTemplates()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(efilerequest);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {
const char* const kOpeningTemplate = ":/net/net/ewspart1.xmt";
const char* const kClosingTemplate = ":/net/net/ewspartend.xmt";

const char* passwordSecretName(bool modeDebug)
{
    return modeDebug ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword";
}
}

void WriteFilingResultLine(const QString& path, const QByteArray& line)
{
    if (path.isEmpty())
        return;
    UserOnlyFile::save(
        path,
        [&line](QByteArray& out) {
            out = line + '\n';
            return QString();
        },
        nullptr);
}

// An empty result covers three cases: no AppServices, no stored secret, and a stored but empty
// password. The caller treats them alike.
QString efilePasswordForSending()
{
    AppServices* app = AppServices::instance();
    if (!app)
        return QString();
    QString password;
    if (app->secretStore().read(QLatin1String(passwordSecretName(app->config().MODEDEBUG)), &password) !=
        SecretStore::Result::Found)
        return QString();
    // Registered before the password is handed out, so it is already on the log's secret list when
    // a request containing it is built.
    if (!password.isEmpty())
        AppServices::addLogSecret(password);
    return password;
}

EfileService::Options liveServiceOptions(const QString& host, const char* path, const QString& serviceName)
{
    EfileService::Options options;
    options.address = EfileService::addressForHost(host, path);
    options.serviceName = serviceName;
    // Without AppServices the options keep their defaults apart from the address and service name.
    if (AppServices* app = AppServices::instance()) {
        CString resultPath;
        app->getFilingLogFilePath(resultPath, 1);
        options.resultFilePath = resultPath;
        options.modeDebug = app->config().MODEDEBUG;
        options.fullLog = app->config().FullLog;
    }
    return options;
}

// Returns 0, -1 when the opening template fails or -10 when the closing one does. Both are filled
// before anything is added, so a failure leaves out unchanged.
int ComposeRequestAround(const char* openingTemplate, const char* closingTemplate, QByteArray& out,
                         const TemplateValues& values, const QByteArray& form)
{
    initRequestTemplates();
    CString opening;
    if (!fillXmlTemplateResource(QLatin1String(openingTemplate), values, opening))
        return -1;
    CString closing;
    if (!fillXmlTemplateResource(QLatin1String(closingTemplate), values, closing))
        return -10;
    out += QString(opening).toUtf8();
    out += form;
    // The closing part has to start on a new line; a form that already ends with a line break gets
    // no second one.
    if (!out.endsWith('\n'))
        out += '\n';
    out += QString(closing).toUtf8();
    return 0;
}

int ComposeEfileRequest(QByteArray& out, const TemplateValues& values, const QByteArray& form)
{
    return ComposeRequestAround(kOpeningTemplate, kClosingTemplate, out, values, form);
}

QByteArray FilingFormElement(bool t1Return, const QByteArray& returnXml)
{
    // The opening tag is searched without its ">" so that attributes may follow the name.
    const QByteArray open = t1Return ? QByteArray("<t1:T1Return") : QByteArray("<t1135:ForeignIncomeVerificationStatement");
    const QByteArray close =
        t1Return ? QByteArray("</t1:T1Return>") : QByteArray("</t1135:ForeignIncomeVerificationStatement>");
    const int start = returnXml.indexOf(open);
    const int end = returnXml.indexOf(close);
    if (start < 0 || end < 0 || start >= end)
        return QByteArray();
    // The length includes the closing tag. With the T1 element starting at 40 and its 14-character
    // closing tag at 900, 874 bytes are taken.
    return returnXml.mid(start, end + close.size() - start);
}

int GetRequestAround(const char* openingTemplate, const char* closingTemplate, bool t1Return,
                     const TemplateValues& values, const QByteArray& returnXml, QByteArray& out)
{
    const QByteArray form = FilingFormElement(t1Return, returnXml);
    if (form.isEmpty())
        return -1;
    // Composed in a buffer of its own, then appended. The -1 for a missing form element equals the
    // one for a failed opening template.
    QByteArray request;
    const int code = ComposeRequestAround(openingTemplate, closingTemplate, request, values, form);
    if (code == 0)
        out += request;
    return code;
}

int GetEfileRequest(bool t1Return, const TemplateValues& values, const QByteArray& returnXml, QByteArray& out)
{
    return GetRequestAround(kOpeningTemplate, kClosingTemplate, t1Return, values, returnXml, out);
}

int sendInEfileEnvelope(bool t1Return, TemplateValues& values, const QByteArray& document,
                        const EfileService::Options& options, SoapFilingResult* result,
                        const std::function<void(EfileService&)>& started)
{
    // This entry is written into the caller's map and stays there after the call, whatever the
    // outcome.
    values[QStringLiteral("origip")] = QStringLiteral("0.0.0.0");
    const QString password = efilePasswordForSending();
    if (password.isEmpty()) {
        WriteFilingResultLine(options.resultFilePath,
                              "The EFILE password is not set: enter it in the preferences before filing.");
        return FilingCode::kNoPassword;
    }
    // The password goes into a copy of the values only, so the caller's map never holds it.
    TemplateValues sent = values;
    sent[QStringLiteral("efpasd")] = password;
    QByteArray request;
    if (GetEfileRequest(t1Return, sent, document, request) != 0) {
        WriteFilingResultLine(options.resultFilePath, t1Return ? QByteArray("Efile request creation failed.")
                                                               : QByteArray("T1135 request creation failed."));
        return FilingCode::kRequestNotComposed;
    }
    EfileService service(options);
    // The callback gets the service before the blocking of this function's return on post; the
    // service is a local, so the reference must not be kept afterwards.
    if (started)
        started(service);
    return service.post(request, result);
}

int EOLSOAP_request(TemplateValues& values, const QByteArray& returnXml, SoapFilingResult* result,
                    const std::function<void(EfileService&)>& started)
{
    // Checked here because the server name comes from the configuration. No result line is written
    // in this case, as the file path comes from AppServices too.
    AppServices* app = AppServices::instance();
    if (!app)
        return FilingCode::kRequestNotComposed;
    return sendInEfileEnvelope(
        true, values, returnXml,
        liveServiceOptions(app->config().EOLSERVER, EfileService::kServicePath, QStringLiteral("EFile")), result,
        started);
}
