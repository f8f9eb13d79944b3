#include "NetfileRequest.h"
#include "AppServices.h"
#include "EfileRequest.h"
#include "EfileService.h"
#include "NetfileReply.h"

namespace {
const char* const kTermsTemplate = ":/net/net/nwsreq.xmt";
const char* const kOpeningTemplate = ":/net/net/nwspart1.xmt";
const char* const kClosingTemplate = ":/net/net/nwspartend.xmt";

EfileService::Options liveOptions(const CT1AppConfig& config, const QString& resultPath)
{
    EfileService::Options options;
    options.address = EfileService::addressForHost(config.NETFILESERVER, Netfile::kServicePath);
    options.resultFilePath = resultPath;
    options.serviceName = QStringLiteral("NetFile");
    // Debug mode logs the masked request; the answer too only with the full log.
    options.modeDebug = config.MODEDEBUG;
    options.fullLog = config.MODEDEBUG && config.FullLog;
    return options;
}

QString resultFilePath(AppServices* app)
{
    CString path;
    app->getFilingLogFilePath(path, 1);
    return path;
}
}

int ComposeNetfileRequest(QByteArray& out, const TemplateValues& values, const QByteArray& form)
{
    return ComposeRequestAround(kOpeningTemplate, kClosingTemplate, out, values, form);
}

int GetNetfileRequest(bool t1Return, const TemplateValues& values, const QByteArray& returnXml, QByteArray& out)
{
    return GetRequestAround(kOpeningTemplate, kClosingTemplate, t1Return, values, returnXml, out);
}

int NetfileSOAP_request1_internal(SoapFilingResult* result, bool refile,
                                  const std::function<void(EfileService&)>& started)
{
    AppServices* app = AppServices::instance();
    if (!app)
        return FilingCode::kRequestNotComposed;
    TemplateValues values;
    values[QStringLiteral("termrequestkw")] =
        refile ? QStringLiteral("RefileTermsAndConditionsRequest") : QStringLiteral("TermsAndConditionsRequest");
    CString request;
    if (!fillXmlTemplateResource(QLatin1String(kTermsTemplate), values, request)) {
        result->statusText += " cannot assemble request of Netfile Term and Agreement.\n";
        return FilingCode::kRequestNotComposed;
    }
    EfileService::Options options = liveOptions(app->config(), resultFilePath(app));
    // The terms exchange adds to the result file; the return's exchange starts it anew.
    options.appendToLog = true;
    options.fullLog = app->config().MODEDEBUG;
    options.readReply = [](QIODevice*, const QByteArray& reply, SoapFilingResult* r) {
        return NetfileReply::parseTerms(reply, r);
    };
    EfileService service(options);
    if (started)
        started(service);
    const int code = service.post(QString(request).toUtf8(), result);
    if (code == FilingCode::kPostFailed || code == FilingCode::kNoAnswer || code == FilingCode::kException)
        result->statusText += " read Netfile Term failed or network interruption.\n";
    else if (code != FilingCode::kReplyRead)
        result->statusText += " parses Netfile Term failed.\n";
    return code;
}

int NetfileSOAP_request2(TemplateValues& values, const QString& accessCode, const QByteArray& returnXml,
                         SoapFilingResult* result, const std::function<void(EfileService&)>& started)
{
    AppServices* app = AppServices::instance();
    if (!app)
        return FilingCode::kRequestNotComposed;
    const QString resultPath = resultFilePath(app);
    values[QStringLiteral("origip")] = QStringLiteral("0.0.0.0");
    // The access code goes into a copy of the values only, so the caller's map never holds it.
    TemplateValues sent = values;
    sent.remove(QStringLiteral("accesscode"));
    if (!accessCode.trimmed().isEmpty()) {
        AppServices::addLogSecret(accessCode.trimmed());
        sent[QStringLiteral("accesscode")] = accessCode.trimmed();
    }
    QByteArray request;
    if (GetNetfileRequest(true, sent, returnXml, request) != 0) {
        result->statusText += " cannot assemble Netfile request.\n";
        WriteFilingResultLine(resultPath, QString(result->statusText).trimmed().toUtf8());
        return FilingCode::kRequestNotComposed;
    }
    EfileService::Options options = liveOptions(app->config(), resultPath);
    options.readReply = [](QIODevice* log, const QByteArray& reply, SoapFilingResult* r) {
        return NetfileReply::parseReturn(log, reply, r);
    };
    EfileService service(options);
    if (started)
        started(service);
    const int code = service.post(request, result);
    if (code == FilingCode::kPostFailed || code == FilingCode::kNoAnswer || code == FilingCode::kException)
        result->statusText += " Online filing failed.\n";
    return code;
}
