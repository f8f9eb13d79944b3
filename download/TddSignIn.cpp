#include "TddSignIn.h"
#include "TddWebService.h"
#include <QUrl>
#include <QUrlQuery>

TddSignIn::TddSignIn(TddWebService* service, QObject* parent) : QObject(parent), m_service(service)
{
    connect(&m_server, &TddCallbackServer::tokenReceived, this, &TddSignIn::onToken);
}

QString TddSignIn::callbackPath(short service)
{
    return service == TddWebService::kAutoFill ? QStringLiteral("/taxdata") : QStringLiteral("/expnoa");
}

bool TddSignIn::listen(quint16 port, QString* error)
{
    m_path = callbackPath(m_service->service());
    return m_server.begin(m_path, port, error);
}

QString TddSignIn::callbackUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server.port());
    url.setPath(m_path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("state"), m_server.state());
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

int TddSignIn::openSignIn()
{
    return m_service->visitTDDWebAuthUrl(m_server.state(), callbackUrl());
}

void TddSignIn::stop()
{
    m_server.stop();
}

void TddSignIn::onToken(const QString& token)
{
    if (m_service->webReturnSetTokenA(token) != 0) {
        emit tokenRefused();
        return;
    }
    emit tokenAccepted();
}
