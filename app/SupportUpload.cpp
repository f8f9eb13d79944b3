#include "SupportUpload.h"
#include "HttpsExchange.h"
#include "MultipartBody.h"
#include "WebClient.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSslConfiguration>
#include <QSslSocket>

QUrl SupportUpload::endpointForHost(const QString& host)
{
    const QString trimmed = host.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('@')))
        return QUrl();
    QUrl url(QStringLiteral("https://") + trimmed + QLatin1String(kUploadPath), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

QString SupportUpload::uploadName(const QString& filePath, const QDateTime& now)
{
    return now.toString(QStringLiteral("MMddHHmm-")) + QFileInfo(filePath).fileName();
}

bool SupportUpload::post(const QString& filePath, const QString& name, const QList<QPair<QString, QString>>& fields,
                         QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_endpoint.scheme() != QLatin1String("https") || m_endpoint.host().isEmpty())
        return fail(QStringLiteral("the support address is not an https address"));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(filePath));
    MultipartBody multi;
    multi.addFile(QStringLiteral("file"), name, "application/octet-stream", file.readAll());
    for (const auto& field : fields)
        multi.addField(field.first, field.second);

    HttpsExchange::Request request;
    request.method = "POST";
    request.url = m_endpoint;
    request.headers = {{"Content-Type", multi.contentType()}, {"User-Agent", "Mozilla/5.0"}};
    request.body = multi.body();
    // Peer verification stays on; a redirect is an answer, never followed.
    request.tls = QSslConfiguration::defaultConfiguration();
    request.tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    HttpsExchange::Limits limits;
    limits.maxBodyBytes = WebClient::kMaxReplyBytes;  // only the status is read, but a body still comes
    limits.timeoutMs = m_timeoutMs;
    HttpsExchange exchange(request, limits);
    exchange.run();

    using End = HttpsExchange::End;
    const int status = exchange.status();
    const bool ok = exchange.end() == End::Answered && !exchange.cutShort() && status >= 200 && status < 300;
    const QString why = exchange.end() == End::TooLong       ? QStringLiteral("the service's answer was too long")
                        : exchange.end() == End::HeadRefused ? QStringLiteral("the service's answer did not begin in time")
                        : exchange.end() != End::Answered    ? exchange.errorString()
                        : exchange.cutShort()                ? QStringLiteral("the service's answer was cut short")
                                                             : QStringLiteral("the service answered %1").arg(status);
    return ok ? true : fail(why);
}
