#include "WebClient.h"
#include "HttpsExchange.h"
#include "MultipartBody.h"
#include "WebHostPolicy.h"
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrlQuery>

WebClient::WebClient(const QUrl& url) : m_url(url) {}

void WebClient::addQueryItem(const QString& name, const QString& value) { m_formFields.append({name, value}); }

void WebClient::cancel()
{
    m_cancelRequested = true;
    if (m_running)
        m_running->cancel();
}

bool WebClient::postSoapXML(const QByteArray& body, const QByteArray& contentType, QByteArray& reply)
{
    return exchange("POST", {{"Content-Type", contentType}, {"SOAPAction", "\"\""}}, body, reply, m_maxReplyBytes);
}

bool WebClient::post(QByteArray& reply, const QString& credentials, const QString& scheme)
{
    Headers headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    addAuthorization(headers, credentials, scheme);
    QUrlQuery form;
    for (const auto& field : m_formFields)
        form.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(field.first)),
                          QString::fromUtf8(QUrl::toPercentEncoding(field.second)));
    return exchange("POST", headers, form.toString(QUrl::FullyEncoded).toUtf8(), reply, m_maxReplyBytes) &&
           m_httpStatus >= 200 && m_httpStatus < 300;
}

void WebClient::addAuthorization(Headers& headers, const QString& credentials, const QString& scheme) const
{
    if (!scheme.isEmpty() && !credentials.isEmpty())
        headers.append(qMakePair(QByteArray("Authorization"), (scheme + QLatin1Char(' ') + credentials).toUtf8()));
}

bool WebClient::postMultipart(QByteArray& reply, const QString& filePath, const QString& fileName,
                              const QString& partName, const QString& credentials, const QString& scheme)
{
    reply.clear();
    m_outcome = Outcome::NotSent;
    m_delivered = false;
    m_httpStatus = 0;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The file %1 cannot be read: %2").arg(filePath, file.errorString());
        return false;
    }
    MultipartBody multi;
    for (const auto& field : m_formFields)
        multi.addField(field.first, field.second);
    multi.addFile(partName, fileName, "application/pdf", file.readAll());
    Headers headers{{"Content-Type", multi.contentType()}};
    addAuthorization(headers, credentials, scheme);
    return exchange("POST", headers, multi.body(), reply, m_maxReplyBytes) && m_httpStatus >= 200 &&
           m_httpStatus < 300;
}

bool WebClient::download(QByteArray& content, qint64 maxBytes)
{
    const bool answered = exchange("GET", {}, QByteArray(), content, maxBytes, true);
    if (!answered || m_httpStatus < 200 || m_httpStatus >= 300 || !m_error.isEmpty() || content.isEmpty() ||
        content.size() > maxBytes) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("The download was refused or incomplete (HTTP %1, %2 bytes).")
                          .arg(m_httpStatus)
                          .arg(content.size());
        content.clear();
        return false;
    }
    return true;
}

bool WebClient::exchange(const QByteArray& method, const Headers& headers, const QByteArray& body, QByteArray& reply,
                         qint64 maxBytes, bool wholeFile)
{
    m_outcome = Outcome::NotSent;
    m_delivered = false;
    m_httpStatus = 0;
    m_error.clear();
    m_cancelRequested = false;
    reply.clear();
    if (!WebHostPolicy::isAllowed(m_url)) {
        m_error = QStringLiteral("The address %1 is not an allowed service address.")
                      .arg(m_url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        return false;
    }

    // Verification stays on: the default configuration's trust store, no
    // ignored errors. Redirects are answers of their own, never followed.
    HttpsExchange::Request request;
    request.method = method;
    request.url = m_url;
    request.headers = headers;
    request.headers.append(qMakePair(QByteArray("User-Agent"), QByteArray("Mozilla/5.0")));
    request.body = body;
    request.tls = QSslConfiguration::defaultConfiguration();
    request.tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    HttpsExchange::Limits limits;
    limits.maxBodyBytes = maxBytes;
    limits.maxHeadBytes = kMaxHeadBytes;
    limits.headTimeoutMs = qMin(m_headTimeoutMs, m_timeoutMs);
    limits.timeoutMs = m_timeoutMs;
    limits.maxTinyPieces = kMaxTinyPieces;
    limits.tinyPieceBytes = kTinyPieceBytes;
    HttpsExchange running(request, limits);
    m_running = &running;
    running.run();
    m_running = nullptr;
    m_delivered = running.requestSent();

    using End = HttpsExchange::End;
    switch (running.end()) {
    case End::Answered:
        m_httpStatus = running.status();
        m_outcome = Outcome::Replied;
        reply = running.body();
        if (running.cutShort())
            m_error = QStringLiteral("The answer was cut short.");
        else if (wholeFile && !running.header("Content-Length").isEmpty() &&
                 running.header("Content-Length").toLongLong() != reply.size())
            m_error = QStringLiteral("The answer was cut short.");
        return true;
    case End::TooLong:
        m_outcome = Outcome::NoAnswer;
        m_error = QStringLiteral("The answer was longer than %1 bytes and was not read; the outcome is unknown.")
                      .arg(maxBytes);
        return false;
    case End::HeadRefused:
        m_outcome = Outcome::NoAnswer;
        m_error = QStringLiteral("The head of the answer did not end within %1 seconds or was longer than %2 "
                                 "bytes; the answer was not read and the outcome is unknown.")
                      .arg(limits.headTimeoutMs / 1000.0)
                      .arg(kMaxHeadBytes);
        return false;
    case End::TimedOut:
        m_outcome = m_delivered ? Outcome::NoAnswer : Outcome::NotSent;
        m_error = QStringLiteral("The service did not answer within %1 seconds.").arg(m_timeoutMs / 1000.0);
        return false;
    case End::Cancelled:
        m_outcome = Outcome::Cancelled;
        m_error = running.errorString();
        return false;
    case End::NoAnswer:
        m_outcome = Outcome::NoAnswer;
        m_error = running.errorString() + QStringLiteral(" The outcome is unknown.");
        return false;
    case End::NotSent:
        break;
    }
    m_outcome = Outcome::NotSent;
    m_error = running.errorString();
    return false;
}
