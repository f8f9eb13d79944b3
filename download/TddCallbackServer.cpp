#include "TddCallbackServer.h"
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <sys/socket.h>

namespace {

// The page the browser shows once the sign-in came back: the user returns
// to the program; close_window lets the page close itself.
const QByteArray kSignedInPage =
    "<html><head><title>Quillora</title>"
    "<script type=\"text/javascript\">function close_window() { window.top.close(); }</script>"
    "</head><body>"
    "<p>Now back to Quillora Auto-Fill Return or Express Notice of Assessment!</p><br><br></body></html>";
const QByteArray kPlainReply = "Hello from Quillora 2024";
const QByteArray kLoggedOut = "You have logged out of CRA secure session!";

QString newState()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

} // namespace

TddCallbackServer::TddCallbackServer(QObject* parent) : QObject(parent) { m_clock.start(); }

TddCallbackServer::~TddCallbackServer()
{
    stop();
}

bool TddCallbackServer::begin(const QString& path, quint16 port, QString* error)
{
    stop();
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, [this] { onNewConnection(m_server); });
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = tr("The sign-in cannot be received on port %1: %2").arg(port).arg(m_server->errorString());
        stop();
        return false;
    }
    // A browser may reach "localhost" over IPv6 first.
    m_server6 = new QTcpServer(this);
    connect(m_server6, &QTcpServer::newConnection, this, [this] { onNewConnection(m_server6); });
    if (!m_server6->listen(QHostAddress::LocalHostIPv6, m_server->serverPort())) {
        delete m_server6;
        m_server6 = nullptr;
    }
    m_path = path;
    m_state = newState();
    return true;
}

void TddCallbackServer::stop()
{
    for (QTcpServer** server : {&m_server, &m_server6}) {
        if (*server) {
            (*server)->close();
            (*server)->deleteLater();
            *server = nullptr;
        }
    }
    m_state.clear();
}

bool TddCallbackServer::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 TddCallbackServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void TddCallbackServer::onNewConnection(QTcpServer* server)
{
    while (QTcpSocket* socket = server ? server->nextPendingConnection() : nullptr) {
        socket->setParent(this); // outlives the listener, which stops after the token
        m_open.append(socket);
        m_openedAt.insert(socket, m_clock.elapsed());
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, socket] {
            forget(socket);
            socket->abort();
        });
        idle->start(m_idleTimeoutMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, idle] {
            idle->start(m_idleTimeoutMs);
            onReadyRead(socket);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        // A request that came with the connection is answered at once,
        // whatever else is open.
        takeArrived(socket);
        if (m_open.size() > kMaxConnections)
            makeRoom();
    }
}

// Reads what the connection has sent: what Qt holds, or what the system
// holds and Qt has not yet seen (connections arriving in a burst keep the
// loop from it); readyRead answers a whole request.
void TddCallbackServer::takeArrived(QTcpSocket* socket)
{
    char next = 0;
    if (socket->bytesAvailable() > 0)
        onReadyRead(socket);
    else if (::recv(int(socket->socketDescriptor()), &next, 1, MSG_PEEK | MSG_DONTWAIT) > 0)
        socket->waitForReadyRead(0);
}

// One over the bound: what each open connection has sent is read first (the
// browser's request may wait there, unread while connections arrive in a
// burst), then one still waiting for its request goes: the oldest if its
// grace is over, else the oldest of the newest few.
void TddCallbackServer::makeRoom()
{
    for (QTcpSocket* socket : QList<QTcpSocket*>(m_open))
        if (m_open.contains(socket) && socket->state() == QAbstractSocket::ConnectedState)
            takeArrived(socket);  // may answer, and a token stops the sign-in
    if (m_open.size() <= kMaxConnections)
        return;
    QList<QTcpSocket*> waiting;  // answered ones are closing of themselves
    for (QTcpSocket* socket : qAsConst(m_open))
        if (socket->state() == QAbstractSocket::ConnectedState)
            waiting.append(socket);
    if (waiting.isEmpty())
        return;
    QTcpSocket* victim = waiting.first();
    if (m_clock.elapsed() - m_openedAt.value(victim) < kMinEvictableAgeMs)
        victim = waiting.at(qMax(0, waiting.size() - kNewcomerSlots));
    forget(victim);
    victim->abort();
}

void TddCallbackServer::forget(QTcpSocket* socket)
{
    m_pending.remove(socket);
    m_openedAt.remove(socket);
    m_open.removeOne(socket);
    socket->deleteLater();
}

// A request may arrive in pieces: it is answered once its headers are complete.
void TddCallbackServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_pending[socket];
    buffer += socket->read(kMaxRequestBytes + 1 - buffer.size());
    const int end = buffer.indexOf("\r\n\r\n") >= 0 ? buffer.indexOf("\r\n\r\n") : buffer.indexOf("\n\n");
    if (end < 0 && buffer.size() <= kMaxRequestBytes)
        return;
    const QByteArray request = buffer;
    m_pending.remove(socket);
    if (end < 0) {
        reply(socket, "431 Request Header Fields Too Large", "text/plain", "Request too large");
        return;
    }
    answer(socket, request.left(request.indexOf('\n')).trimmed());
}

void TddCallbackServer::answer(QTcpSocket* socket, const QByteArray& requestLine)
{
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || parts[0] != "GET" || !parts[2].startsWith("HTTP/")) {
        reply(socket, "400 Bad Request", "text/plain", kPlainReply);
        return;
    }
    const QUrl url(QString::fromLatin1(parts[1]), QUrl::StrictMode);
    if (url.isValid() && url.path() == QLatin1String("/logout")) {
        reply(socket, "200 OK", "text/plain", kLoggedOut);
        return;
    }
    // The agency writes the path in either case.
    if (!url.isValid() || url.path().compare(m_path, Qt::CaseInsensitive) != 0 || m_state.isEmpty()) {
        reply(socket, "404 Not Found", "text/plain", kPlainReply);
        return;
    }
    const QUrlQuery query(url);
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    const QString token = query.queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded);
    if (state != m_state) {
        reply(socket, "403 Forbidden", "text/plain", "This sign-in is not the one under way.");
        return;
    }
    if (token.size() < kMinTokenLength || token.size() > kMaxTokenLength) {
        reply(socket, "400 Bad Request", "text/plain", kPlainReply);
        return;
    }
    reply(socket, "200 OK", "text/html", kSignedInPage);
    stop(); // one token per sign-in
    emit tokenReceived(token);
}

void TddCallbackServer::reply(QTcpSocket* socket, const char* status, const QByteArray& type, const QByteArray& body)
{
    socket->write(QByteArray("HTTP/1.0 ") + status + "\nContent-Type: " + type + "\nContent-Length: "
                  + QByteArray::number(body.size()) + "\n\n" + body);
    socket->flush();
    socket->disconnectFromHost();
}
