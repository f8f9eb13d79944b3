#include "WebInfoUtil.h"
#include "AppServices.h"
#include "ServerDefaults.h"
#include "WebClient.h"
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace {
constexpr int kMaxWord = 255;
}

namespace {
QString settingsHost()
{
    const AppServices* app = AppServices::instance();
    const QString host = app ? QString(app->config().QuilloraWebServer) : QString();
    return host.isEmpty() ? QString::fromLatin1(ServerDefaults::kMakerWebHost) : host;
}
}

CWebInfoUtil::CWebInfoUtil() : CWebInfoUtil(settingsHost()) {}

CWebInfoUtil::CWebInfoUtil(const QString& host)
    : m_url(QStringLiteral("https://%1%2").arg(host, QString::fromLatin1(kInfoPath)))
{
}

CWebInfoUtil::CWebInfoUtil(const QUrl& url) : m_url(url) {}

int CWebInfoUtil::parseReply(const QByteArray& body, CString& answer)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d+)(?:\\s+(\\S+))?"));
    const auto match = pattern.match(QString::fromUtf8(body));
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int code = match.captured(1).toInt(&ok);
    if (!ok)
        return -1;
    if (code >= 199 && code <= 201)
        answer = match.captured(2).left(kMaxWord);
    return code;
}

int CWebInfoUtil::getInfoByTwoKeyWords(const char* kw1, const char* kw2, CString& answer)
{
    try {
        QNetworkAccessManager manager;
        QNetworkRequest request(m_url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("kw1"), QString::fromUtf8(kw1 ? kw1 : ""));
        form.addQueryItem(QStringLiteral("kw2"), QString::fromUtf8(kw2 ? kw2 : ""));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8()));
        bool tooLong = false;
        WebClient::limitReply(reply.get(), WebClient::kMaxReplyBytes, &tooLong);

        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(m_timeoutMs);
        loop.exec();
        if (!reply->isFinished()) {
            reply->abort();
            return -100;
        }
        // Any HTTP answer is read; no answer at all (refused, TLS failure) is a failure.
        if (tooLong || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return -100;
        return parseReply(reply->readAll(), answer);
    } catch (...) {
        return -100;
    }
}
