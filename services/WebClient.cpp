#include "WebClient.h"
#include "WebHostPolicy.h"
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

WebClient::WebClient(const QUrl& url) : m_url(url) {}

void WebClient::addQueryItem(const QString& name, const QString& value) { m_formFields.append({name, value}); }

void WebClient::cancel()
{
    m_cancelRequested = true;
    if (m_running)
        m_running->abort();
}

bool WebClient::postSoapXML(const QByteArray& body, const QByteArray& contentType, QByteArray& reply)
{
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("SOAPAction", "\"\"");
    return exchange(request, body, reply);
}

bool WebClient::post(QByteArray& reply, const QString& credentials, const QString& scheme)
{
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (!scheme.isEmpty() && !credentials.isEmpty())
        request.setRawHeader("Authorization", (scheme + QLatin1Char(' ') + credentials).toUtf8());
    QUrlQuery form;
    for (const auto& field : m_formFields)
        form.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(field.first)),
                          QString::fromUtf8(QUrl::toPercentEncoding(field.second)));
    return exchange(request, form.toString(QUrl::FullyEncoded).toUtf8(), reply) && m_httpStatus >= 200 &&
           m_httpStatus < 300;
}

bool WebClient::exchange(QNetworkRequest& request, const QByteArray& body, QByteArray& reply)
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
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkAccessManager manager;
    QNetworkReply* running = manager.post(request, body);
    m_running = running;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, running, [&] {
        timedOut = true;
        running->abort();
    });
    QObject::connect(running, &QNetworkReply::uploadProgress, running, [this](qint64 sent, qint64 total) {
        if (total > 0 && sent >= total)
            m_delivered = true;
    });
    QObject::connect(running, &QNetworkReply::metaDataChanged, running, [this] { m_delivered = true; });
    QObject::connect(running, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(m_timeoutMs);
    if (!running->isFinished() && !m_cancelRequested)
        loop.exec();
    if (!running->isFinished())
        running->abort();
    m_running = nullptr;

    const QVariant status = running->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !timedOut && !m_cancelRequested) {
        m_httpStatus = status.toInt();
        m_delivered = true;
        m_outcome = Outcome::Replied;
        reply = running->readAll();
        if (running->error() != QNetworkReply::NoError)
            m_error = running->errorString();
        running->deleteLater();
        return true;
    }
    if (m_cancelRequested)
        m_outcome = Outcome::Cancelled;
    else
        m_outcome = m_delivered ? Outcome::NoAnswer : Outcome::NotSent;
    m_error = timedOut ? QStringLiteral("The service did not answer within %1 seconds.").arg(m_timeoutMs / 1000.0)
                       : running->errorString();
    running->deleteLater();
    return false;
}
